namespace adv {}
