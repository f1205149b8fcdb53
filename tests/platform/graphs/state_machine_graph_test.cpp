// State machines drawn by Graphviz: the classes each state and arrow carries for what a run
// reached, and names of any text kept as written in a well-formed SVG.
#include "platform/graphs/state_machine_graph.h"

#include <map>
#include <string>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace adv {
namespace {

std::string attribute(xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
  std::string out = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return out;
}

// The SVG parsed as XML: each group of class "node ..." or "edge ..." by its title.
struct ParsedSvg {
  explicit ParsedSvg(const std::string& svg)
      : doc(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "graph.svg", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {
    if (doc) walk(xmlDocGetRootElement(doc));
  }
  ~ParsedSvg() { xmlFreeDoc(doc); }
  void walk(xmlNode* n) {
    for (; n; n = n->next) {
      if (n->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(n->name)) == "g") {
        std::string cls = attribute(n, "class");
        for (xmlNode* c = n->children; c; c = c->next)
          if (c->type == XML_ELEMENT_NODE &&
              std::string(reinterpret_cast<const char*>(c->name)) == "title") {
            xmlChar* t = xmlNodeGetContent(c);
            std::string title = reinterpret_cast<const char*>(t);
            xmlFree(t);
            if (cls.starts_with("node ")) nodes[title] = cls;
            if (cls.starts_with("edge ")) edges.insert({title, cls});
          }
      }
      walk(n->children);
    }
  }
  xmlDoc* doc;
  std::map<std::string, std::string> nodes;
  std::multimap<std::string, std::string> edges;
};

StateMachineDrawing door(bool counted) {
  StateMachineDrawing d;
  d.object = "/Room/Door";
  d.name = "Door";
  d.start = "Closed";
  d.counted = counted;
  d.states = {{"Closed", 1}, {"Knocked", 4}, {"Open", 12}, {"Lost", 0, true}};
  d.transitions = {{"Closed", "knock", "Knocked", 4},
                   {"Knocked", "open", "Open", 0},
                   {"Knocked", "kick", "Open", 2},
                   {"", "reset", "Closed", 3}};
  return d;
}

TEST(StateMachineGraph, StatesAndArrowsCarryTheClassesOfWhatWasReached) {
  if (!ADVENTURE_GRAPHVIZ) GTEST_SKIP() << "built without Graphviz: no graph is drawn";
  struct Case {
    bool counted;
    std::map<std::string, std::string> nodes;
  };
  const Case cases[] = {
      {true,
       {{"Closed", "node state reach-once start"},
        {"Knocked", "node state reach-few"},
        {"Open", "node state reach-many"},
        {"Lost", "node state reach-never flagged-unreachable"},
        {"any state", "node any-state"}}},
      {false,
       {{"Closed", "node state reach-unmeasured start"},
        {"Knocked", "node state reach-unmeasured"},
        {"Open", "node state reach-unmeasured"},
        {"Lost", "node state reach-unmeasured flagged-unreachable"},
        {"any state", "node any-state"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counted ? "counted" : "not counted");
    auto svg = stateMachineSvg(door(c.counted));
    ASSERT_TRUE(svg) << svg.error();
    EXPECT_TRUE(svg->starts_with("<svg"));
    ParsedSvg parsed(*svg);
    ASSERT_NE(parsed.doc, nullptr);
    EXPECT_EQ(parsed.nodes, c.nodes);
    // Two arrows between the same states stay two; the global one starts at "any state".
    auto between = parsed.edges.equal_range("Knocked->Open");
    ASSERT_EQ(std::distance(between.first, between.second), 2);
    std::multiset<std::string> classes;
    for (auto it = between.first; it != between.second; ++it) classes.insert(it->second);
    if (c.counted) {
      EXPECT_EQ(classes, (std::multiset<std::string>{"edge transition taken", "edge transition untaken"}));
      EXPECT_EQ(parsed.edges.find("any state->Closed")->second, "edge transition global taken");
    } else {
      EXPECT_EQ(parsed.edges.find("any state->Closed")->second, "edge transition global unmeasured");
    }
  }
}

TEST(StateMachineGraph, NamesOfAnyTextAreDrawnAsWrittenInWellFormedSvg) {
  if (!ADVENTURE_GRAPHVIZ) GTEST_SKIP() << "built without Graphviz: no graph is drawn";
  StateMachineDrawing d;
  d.object = "/A<&>\"";
  d.name = "x";
  d.counted = true;
  // A backslash sequence Graphviz would read as an escape, markup characters, a name that
  // is not UTF-8, and a state named like the point global arrows start from.
  d.states = {{"line\\nbreak", 1}, {"<b>&amp;", 0}, {"bad \xFF byte", 0}, {"any state", 1}};
  d.transitions = {{"", "go \\N", "line\\nbreak", 1}, {"any state", "<", "<b>&amp;", 0}};
  auto svg = stateMachineSvg(d);
  ASSERT_TRUE(svg) << svg.error();
  ParsedSvg parsed(*svg);
  ASSERT_NE(parsed.doc, nullptr) << *svg;
  EXPECT_EQ(parsed.nodes.count("line\\nbreak"), 1u);
  EXPECT_EQ(parsed.nodes.count("<b>&amp;"), 1u);
  EXPECT_EQ(parsed.nodes.count("bad \xEF\xBF\xBD byte"), 1u);
  EXPECT_EQ(parsed.nodes.at("any state"), "node state reach-once");
  EXPECT_NE(svg->find(">go \\N<"), std::string::npos);      // the event label as written
  EXPECT_NE(svg->find(">line\\nbreak<"), std::string::npos);  // and the state's
  EXPECT_NE(svg->find(">&lt;b&gt;&amp;amp;<"), std::string::npos);
}

// A build without Graphviz says so in each graph's place.
TEST(StateMachineGraph, ABuildWithoutGraphvizSaysSo) {
  if (ADVENTURE_GRAPHVIZ) GTEST_SKIP() << "built with Graphviz";
  auto svg = stateMachineSvg(door(true));
  ASSERT_FALSE(svg);
  EXPECT_NE(svg.error().find("without Graphviz"), std::string::npos);
}

}  // namespace
}  // namespace adv
