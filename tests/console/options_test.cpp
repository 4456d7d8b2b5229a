// The command line's grammar, as the layer reads it for every program: options with and
// without values, a subcommand and its own options, every way arguments can be wrong, and
// what a design that throws ends with.
#include "console/cli/options.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/cli/command.hpp"

namespace {

namespace cli = console::cli;

// Carries the parsed frequency through to the report and the rows, so the output shows which value
// the parser delivered.
struct Fake {
  double frequency;
};

// What the fake design does: by default, the design of its frequency.
std::function<Fake(const cli::Given&)> designed;

// Builds a program with one command. When named, the command is the subcommand yagi; otherwise its
// name is empty and its options belong to the program itself, so no word is accepted as a
// subcommand.
cli::Program fakeProgram(bool named) {
  cli::Command<Fake> c;
  c.name = named ? "yagi" : "";
  c.summary = "a fake design";
  c.about = "A fake design.\n";
  c.options = {
      {.name = "frequency", .value = "MHZ", .help = "the frequency", .sweeps = true},
      {.name = "quiet",
       .value = "",
       .help = "a flag",
       .kind = cli::OptionKind::Flag,
       .required = false},
  };
  // The hook is looked up when the design runs, not when the program is built; while it is empty
  // the design just echoes its frequency.
  c.design = [](const cli::Given& g) -> std::variant<Fake, cli::Refusal> {
    if (designed) return designed(g);
    return Fake{g.number("frequency")};
  };
  c.report = [](const cli::Given&, const Fake& f, const console::Emit& emit) {
    emit("report " + std::to_string(f.frequency) + "\n");
  };
  c.rows = cli::designRow<Fake>(
      {{"frequency_mhz", "the frequency",
        [](const cli::Given&, const Fake& f) { return cli::Value(f.frequency); }, true}});
  cli::Program program{.name = "quendral", .about = "A fake program.\n"};
  program.commands.push_back(cli::entry("quendral", std::move(c)));
  return program;
}

// The status is empty when the command line asked for nothing, as with no arguments or a lone
// "--"; otherwise it holds the exit status.
struct Outcome {
  std::optional<int> status;
  std::string out, err;
};

Outcome run(std::vector<const char*> args, bool named = true) {
  // The parser expects the program's name in the first place, as in argv, so the tests list only
  // what follows it.
  args.insert(args.begin(), "quendral");
  cli::Program program = fakeProgram(named);
  // Both streams are captured around the call alone, and each capture has to be ended by its Get
  // call before the next run can start another.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::optional<int> status =
      cli::runCommandLine(static_cast<int>(args.size()), args.data(), program);
  std::string out = testing::internal::GetCapturedStdout();
  return {status, out, testing::internal::GetCapturedStderr()};
}

TEST(CommandLineGrammar, GoodCommandLines) {
  struct Case {
    std::vector<const char*> args;
    std::optional<int> status;
    std::string out;  // its start
  };
  // A range without a step advances by 1, so 1:3 gives the rows 1, 2 and 3 under a single CSV
  // header. The value may follow its option as the next argument or after an equals sign.
  const Case cases[] = {
      {{}, std::nullopt, ""},
      {{"--"}, std::nullopt, ""},
      {{"--help"}, 0, "Usage: quendral [--help | --version]\n"},
      {{"-h"}, 0, "Usage: quendral [--help | --version]\n"},
      {{"--version"}, 0, "quendral (Antenna Suite) "},
      {{"yagi", "--help"}, 0, "Usage: quendral yagi --frequency MHZ"},
      {{"yagi", "-h"}, 0, "Usage: quendral yagi --frequency MHZ"},
      {{"yagi", "--frequency", "432"}, 0, "report 432.0"},
      {{"yagi", "--frequency=1296", "--quiet"}, 0, "report 1296.0"},
      {{"yagi", "--quiet", "--frequency", "50", "--format", "csv"}, 0, "frequency_mhz\n50\n"},
      {{"yagi", "--frequency", "1:3", "--format=csv"}, 0, "frequency_mhz\n1\n2\n3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Outcome o = run(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, "");
    // Only the start is compared: std::to_string writes 432 as 432.000000, which matches "report
    // 432.0", and the help and version texts may go on after the expected part.
    EXPECT_TRUE(o.out.starts_with(c.out)) << o.out;
  }
}

TEST(CommandLineGrammar, BadCommandLinesSayWhatIsWrongInOneLine) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  // Errors in the shape of the command line end with this pointer to the help. A required option
  // left out, or a value that is refused, gets a message without it.
  const std::string see = " (see quendral --help)\n";
  // After "--" even --help is a plain word, hence an unexpected argument. A stray word also wins
  // over --help, so no help is printed. The range 1:2:0.3 visits 1, 1.3, 1.6 and 1.9, and the next
  // step would pass 2, so it is refused; 1:10001 counts both ends and exceeds the limit by one.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'" + see},
      {{"--help=yes"}, "option '--help' takes no value" + see},
      {{"title"}, "unknown subcommand 'title'" + see},
      {{"-"}, "unknown subcommand '-'" + see},
      {{"--", "--help"}, "unexpected argument '--help'" + see},
      {{"yagi", "432"}, "unexpected argument '432'" + see},
      {{"yagi", "yagi"}, "unexpected argument 'yagi'" + see},
      {{"--frequency", "432", "yagi"}, "unknown option '--frequency'" + see},  // yagi's, before it
      {{"yagi", "--frequency"}, "option '--frequency' needs a value" + see},
      {{"yagi", "--quiet=yes", "--frequency", "1"}, "option '--quiet' takes no value" + see},
      {{"--\x1b[2J"}, "unknown option '--\\x1b[2J'" + see},  // never an escape sequence as it is
      {{"--help", "stray", "--version"}, "unknown subcommand 'stray'" + see},
      {{"yagi", "--frequency", "146", "--frequency", "50"},
       "option '--frequency' is given more than once" + see},
      {{"--help", "--help"}, "option '--help' is given more than once" + see},
      {{"yagi"}, "--frequency: is required\n"},
      {{"yagi", "--frequency", "x"}, "--frequency x: is not a number\n"},
      {{"yagi", "--frequency", "1", "--format", "xml"},
       "--format xml: is not report, csv or json\n"},
      {{"yagi", "--frequency", "3:1"}, "--frequency 3:1: needs a last value not below the first\n"},
      {{"yagi", "--frequency", "1:2:0"}, "--frequency 1:2:0: needs a step above 0\n"},
      {{"yagi", "--frequency", "1:2:0.3"},
       "--frequency 1:2:0.3: does not land on its last value: the steps end at 1.9\n"},
      {{"yagi", "--frequency", "1:10001"},
       "--frequency 1:10001: gives 10001 designs, more than 10000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Outcome o = run(c.args);
    // Each refusal has the same status and leaves standard output empty, so a caller that reads
    // the design from there gets nothing.
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "quendral: " + c.error);
  }
  // A program without subcommands has no use for any word.
  Outcome word = run({"title"}, false);
  EXPECT_EQ(word.status, 2);
  EXPECT_EQ(word.err, "quendral: unexpected argument 'title'" + see);
}

TEST(ShownArgument, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
  // Bytes that are escaped appear as \x and two hex digits, one group per byte, while well-formed
  // printable UTF-8 stays as it is. Some literals are split in two because a hex escape in C++
  // takes in every hex digit that follows, and the 2 of "2J" would join the 9b.
  const std::pair<const char*, const char*> cases[] = {
      {"RG-8/U", "RG-8/U"},
      {"RG8\n0.99\r", "RG8\\x0a0.99\\x0d"},
      {"\x7f\t", "\\x7f\\x09"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},  // the C1 introducer, in UTF-8
      {"\x9b"
       "2J \xff",
       "\\x9b2J \\xff"},           // bytes that are not UTF-8
      {"\xc0\xaf", "\\xc0\\xaf"},  // an overlong "/"
      {"\xe2\x82", "\\xe2\\x82"},  // cut off
      {"50 \xce\xa9 \xe2\x80\x94 2\xc2\xb0", "50 \xce\xa9 \xe2\x80\x94 2\xc2\xb0"},  // Ω — °
  };
  for (auto [arg, shown] : cases) {
    EXPECT_EQ(console::shownArgument(arg), shown);
    // Text counts as printable exactly when showing it changes nothing, which ties the two
    // functions to each other.
    EXPECT_EQ(console::printableText(arg), std::string_view(arg) == shown) << shown;
  }
}

// Whatever a design throws ends in one line on standard error and a status, never an abort.
TEST(CommandLineGrammar, ADesignThatThrowsEndsWithOneLine) {
  struct Case {
    std::function<Fake(const cli::Given&)> design;
    int status;
    std::string line;
  };
  // The lambdas spell out the return type Fake, since a body that only throws would deduce void
  // and not fit the std::function. The thrown 42 is no std::exception and has no message to quote,
  // so its line stops after "internal error". Lost output has a status of its own, 74, and adds
  // the system's text for EPIPE.
  const Case cases[] = {
      {[](const cli::Given&) -> Fake { throw std::bad_alloc(); }, 70, "quendral: out of memory\n"},
      {[](const cli::Given&) -> Fake { throw std::runtime_error("no curve"); }, 70,
       "quendral: internal error: no curve\n"},
      {[](const cli::Given&) -> Fake { throw console::OutputLost{EPIPE}; }, 74,
       "quendral: cannot write the design: Broken pipe\n"},
      {[](const cli::Given&) -> Fake { throw 42; }, 70, "quendral: internal error\n"},
  };
  for (const Case& c : cases) {
    designed = c.design;
    Outcome o = run({"yagi", "--frequency", "1"});
    EXPECT_EQ(o.err, c.line);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.status, c.status);
  }
  // The hook is shared by all the tests here, so it is emptied again; otherwise a later test in
  // the same process would run the last throwing design.
  designed = nullptr;
}

}  // namespace
