/*
 * Passes the command line and standard streams to adventureMain and returns its status.
 */
#include <iostream>

#include "apps/adventure.h"

int main(int argc, char** argv) {
  return adv::adventureMain(argc, argv, std::cout, std::cerr);
}
