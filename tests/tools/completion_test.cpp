// Each program's bash completion, loaded into bash as bash-completion loads it, completes the
// commands, each command's options and the names each choice takes, as declared.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.hpp"
#include "tools/command_lines.hpp"

using namespace suite_test;
namespace cli = console::cli;

namespace {

using Words = std::vector<std::string>;

// A line being completed: the words before the cursor's, and the cursor's own (cut short).
struct Line {
  Words words;
  Words offered;  // what the completion must offer, in any order
};

// The completions bash offers for each line, in one bash for all of a program's lines.
std::vector<Words> completed(std::string_view program, const std::vector<Line>& lines) {
  std::string script = "source " + shellQuote(SUITE_COMPLETIONS "/" + std::string(program)) +
                       " || exit 1\n"
                       "registered=$(complete -p " +
                       std::string(program) +
                       ") || exit 1\n"
                       "function=${registered#*-F }; function=${function%% *}\n";
  for (const Line& line : lines) {
    script += "COMP_WORDS=(";
    for (const std::string& w : line.words) script += shellQuote(w) + " ";
    script += "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=()\n";
    script += "\"$function\"; echo \"${COMPREPLY[*]}\"\n";
  }
  Finished bash = runPiped({"bash", "--norc", "--noprofile", "-c", script}, "");
  EXPECT_EQ(bash.exitStatus, 0) << bash.err;
  EXPECT_EQ(bash.err, "");
  std::vector<Words> offers;
  std::istringstream out(bash.out);
  for (std::string line; std::getline(out, line);) {
    Words words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    std::sort(words.begin(), words.end());
    offers.push_back(words);
  }
  return offers;
}

void expectCompleted(std::string_view program, std::vector<Line> lines) {
  std::vector<Words> offers = completed(program, lines);
  ASSERT_EQ(offers.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    std::sort(lines[i].offered.begin(), lines[i].offered.end());
    std::string shown;
    for (const std::string& w : lines[i].words) shown += w + " ";
    EXPECT_EQ(offers[i], lines[i].offered) << "completing '" << shown << "'";
  }
}

// From the declarations: the commands after the program's name, every option after a
// command's "--", every choice after its option, nothing after an option of a number.
TEST(BashCompletion, CompletesWhatTheCommandsDeclare) {
  for (const cli::Program& p : suite_tools::commandLines()) {
    SCOPED_TRACE(p.name);
    std::string name(p.name);
    bool named = !p.commands.empty() && !p.commands.front().name.empty();
    std::vector<Line> lines;
    Words commands;
    for (const cli::CommandEntry& c : p.commands) commands.emplace_back(c.name);
    if (named) {
      lines.push_back({{name, ""}, commands});
      lines.push_back({{name, "--"}, {"--help", "--version"}});
    }
    for (const cli::CommandEntry& c : p.commands) {
      Words before = {name};
      if (named) before.emplace_back(c.name);
      Words options = {"--help"};
      if (!named) options.emplace_back("--version");
      for (const cli::Option& o : c.options) options.push_back("--" + std::string(o.name));
      Words words = before;
      words.emplace_back("--");
      lines.push_back({words, options});
      for (const cli::Option& o : c.options) {
        if (o.kind == cli::OptionKind::Flag || o.value == "FILE") continue;
        Words choices;
        for (const cli::Choice& choice : o.choices) choices.emplace_back(choice.name);
        words = before;
        words.push_back("--" + std::string(o.name));
        words.emplace_back("");
        lines.push_back({words, choices});
      }
    }
    if (p.commands.empty()) lines.push_back({{name, "--"}, {"--help", "--version"}});
    expectCompleted(name, lines);
  }
}

TEST(BashCompletion, CompletesTheWordBegun) {
  expectCompleted(
      "orva",
      {
          {{"orva", "--f"}, {"--format", "--frequency"}},
          {{"orva", "--format", "j"}, {"json"}},
          // bash splits --format=cs at the '='.
          {{"orva", "--format", "=", "cs"}, {"csv"}},
          {{"orva", "--format", "="}, {"report", "csv", "json", "pdf", "svg", "png", "nec"}},
          {{"orva", "--frequency", "7", "--hei"}, {"--height"}},
          // An option is given once.
          {{"orva", "--frequency", "7", "--format=csv", "--"},
           {"--height", "--paper", "--included-angle", "--ground", "--wire-diameter", "--simulate",
            "--span", "--steps", "--z0", "--jobs", "--nec-engine", "--per-frequency", "--plot",
            "--output", "--help", "--version"}},
          {{"orva", "--height", ""}, {}},
      });
  expectCompleted("nurik",
                  {{{"nurik", "--frequency", "146", "--format", ""}, {"report", "csv", "json"}}});
  expectCompleted("quendral", {
                                  {{"quendral", "y"}, {"yagi"}},
                                  {{"quendral", "yagi", "--u"}, {"--units"}},
                                  {{"quendral", "yagi", "--units", ""}, {"metric", "english"}},
                                  {{"quendral", "yagi", "--mounting", "insulated-"},
                                   {"insulated-through-boom", "insulated-from-boom"}},
                              });
  expectCompleted("tavik",
                  {
                      {{"tavik", "ze"}, {"zepp"}},
                      {{"tavik", "lcf-"}, {"lcf-frequency", "lcf-inductance", "lcf-capacitance"}},
                      {{"tavik", "rhombic", "--w"}, {"--wave-angle", "--wire-diameter"}},
                      {{"tavik", "rhombic", "--wave-angle", ""}, {}},
                      // No options before the command, nor for one not known.
                      {{"tavik", "--"}, {"--help", "--version"}},
                      {{"tavik", "zeppelin", "--"}, {}},
                  });
}

// An option of a file completes the names of files.
TEST(BashCompletion, CompletesTheFileOfOutput) {
  TempDir dir;
  dir.write("vee.csv", "");
  dir.write("vee.json", "");
  std::string folder = dir.path().string() + "/";
  expectCompleted(
      "orva", {{{"orva", "--output", folder + "vee.c"}, {folder + "vee.csv"}},
               {{"orva", "--output", folder + "v"}, {folder + "vee.csv", folder + "vee.json"}}});
}

}  // namespace
