// State machines drawn by Graphviz, in the builds that have it (ADVENTURE_GRAPHVIZ).
#include "platform/graphs/state_machine_graph.h"

#include <map>
#include <memory>
#include <mutex>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>

#include "platform/text/utf.h"

namespace adv {
namespace {

// Text that Graphviz writes as given: valid UTF-8 (bad bytes become U+FFFD) with every "&"
// written "&amp;", since Graphviz passes what reads as an entity through (and decodes it
// in labels) instead of escaping it.
std::string literal(std::string_view text) {
  std::string valid = utf16ToUtf8(utf8ToUtf16(text));
  std::string out;
  out.reserve(valid.size());
  for (char c : valid) out += c == '&' ? std::string("&amp;") : std::string(1, c);
  return out;
}

// A label shows its text as written: backslashes doubled besides, since Graphviz reads
// "\n", "\N" and the like in labels as escapes.
std::string label(std::string_view text) {
  std::string out;
  for (char c : literal(text)) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

struct Colours {
  const char* fill;
  const char* line;
};

Colours stateColours(std::string_view reach) {
  if (reach == "never") return {"#f8d7da", "#b02a37"};
  if (reach == "once") return {"#e3f1e6", "#2f7a44"};
  if (reach == "few") return {"#b9dfc3", "#2f7a44"};
  if (reach == "many") return {"#7cc290", "#1e5630"};
  return {"#f3f4f6", "#4b5563"};
}

void set(void* object, const char* key, const std::string& value) {
  agsafeset(object, const_cast<char*>(key), const_cast<char*>(value.c_str()),
            const_cast<char*>(""));
}

// Graphviz keeps a process-wide error state and plugin list: one drawing at a time.
std::mutex& graphvizLock() {
  static std::mutex m;
  return m;
}

// Graphviz's error messages of the current drawing.
std::string& graphvizErrors() {
  static std::string text;
  return text;
}

int keepError(char* message) {
  graphvizErrors() += message;
  return 0;
}

struct GraphDeleter {
  void operator()(Agraph_t* g) const { agclose(g); }
};

}  // namespace

// The two Graphviz plugins the drawings use, linked in.
extern "C" {
extern gvplugin_library_t gvplugin_core_LTX_library;
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
}

namespace {

// One Graphviz context for the process, made at the first drawing and kept. It knows only
// the dot layout and the SVG output: without a text-layout plugin, Graphviz measures labels
// with its own font tables, so a graph comes out the same whatever fonts the machine has.
GVC_t* graphvizContext() {
  static GVC_t* context = [] {
    static const lt_symlist_t builtins[] = {
        {"gvplugin_core_LTX_library", &gvplugin_core_LTX_library},
        {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
        {nullptr, nullptr}};
    return gvContextPlugins(builtins, 0);
  }();
  return context;
}

}  // namespace

Result<std::string> stateMachineSvg(const StateMachineDrawing& drawing) {
  std::lock_guard lock(graphvizLock());
  graphvizErrors().clear();
  agseterr(AGERR);
  agseterrf(keepError);

  GVC_t* context = graphvizContext();
  if (!context) return fail("the graph layout cannot start");
  std::string title = literal(drawing.object + "#Fsm:" + drawing.name);
  std::unique_ptr<Agraph_t, GraphDeleter> graph(
      agopen(const_cast<char*>(title.c_str()), Agdirected, nullptr));
  Agraph_t* g = graph.get();
  set(g, "rankdir", "LR");
  set(g, "fontname", "Helvetica");
  set(g, "bgcolor", "transparent");
  set(g, "nodesep", "0.35");
  set(g, "ranksep", "0.45");
  agattr(g, AGNODE, const_cast<char*>("fontname"), const_cast<char*>("Helvetica"));
  agattr(g, AGNODE, const_cast<char*>("fontsize"), const_cast<char*>("12"));
  agattr(g, AGEDGE, const_cast<char*>("fontname"), const_cast<char*>("Helvetica"));
  agattr(g, AGEDGE, const_cast<char*>("fontsize"), const_cast<char*>("10"));

  // Nodes are named after their states, so that the SVG titles them by name; the point
  // global transitions start from has no name of its own.
  std::map<std::string, Agnode_t*, std::less<>> nodes;
  auto node = [&](const std::string& state) -> Agnode_t* {
    if (auto it = nodes.find(state); it != nodes.end()) return it->second;
    std::string name = literal(state);
    Agnode_t* n = agnode(g, const_cast<char*>(name.c_str()), 1);
    set(n, "label", label(state));
    set(n, "shape", "box");
    set(n, "style", "rounded,filled");
    nodes.emplace(state, n);
    return n;
  };
  for (const auto& s : drawing.states) {
    Agnode_t* n = node(s.name);
    std::string reach(reachClass(drawing, s));
    Colours colours = stateColours(reach);
    std::string classes = "state reach-" + reach;
    if (s.name == drawing.start) {
      classes += " start";
      set(n, "peripheries", "2");
    }
    if (s.flaggedUnreachable) {
      classes += " flagged-unreachable";
      set(n, "style", "rounded,filled,dashed");
      set(n, "label", label(s.name) + "\\n(no way in)");
    }
    set(n, "class", classes);
    set(n, "fillcolor", colours.fill);
    set(n, "color", colours.line);
  }
  Agnode_t* any = nullptr;
  for (const auto& t : drawing.transitions) {
    Agnode_t* from = nullptr;
    if (t.from.empty()) {
      if (!any) {
        // Named so as to title its arrows readably, and apart from every state's name.
        std::string name = "any state";
        while (nodes.count(name)) name += ' ';
        any = agnode(g, const_cast<char*>(name.c_str()), 1);
        set(any, "label", "any state");
        set(any, "shape", "plaintext");
        set(any, "fontsize", "10");
        set(any, "class", "any-state");
      }
      from = any;
    } else {
      from = node(t.from);
    }
    Agedge_t* e = agedge(g, from, node(t.to), nullptr, 1);
    std::string taken(takenClass(drawing, t));
    set(e, "label", label(t.event));
    set(e, "class", std::string(t.from.empty() ? "transition global " : "transition ") + taken);
    set(e, "color", taken == "untaken" ? "#b02a37" : taken == "taken" ? "#1e5630" : "#4b5563");
    if (t.from.empty()) set(e, "style", "dashed");
    if (taken == "untaken") set(e, "fontcolor", "#b02a37");
  }

  if (gvLayout(context, g, "dot") != 0)
    return fail("the graph layout failed: " + graphvizErrors());
  char* data = nullptr;
  unsigned int length = 0;
  int rendered = gvRenderData(context, g, "svg", &data, &length);
  std::string svg = data ? std::string(data, length) : std::string();
  if (data) gvFreeRenderData(data);
  gvFreeLayout(context, g);
  if (rendered != 0 || svg.empty()) return fail("the graph could not be drawn: " + graphvizErrors());
  // The document's prolog and doctype are left out: the SVG element stands on its own and
  // can be placed inside a page.
  if (auto at = svg.find("<svg"); at != std::string::npos) svg.erase(0, at);
  return svg;
}

}  // namespace adv
