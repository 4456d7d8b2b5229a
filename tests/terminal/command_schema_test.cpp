// Every command of every program, run with each of its examples, holds to the keys it
// declares: the JSON has exactly those keys in order, with numbers, nulls or the codes its
// meanings list (and a code's display name beside it); the CSV has the same keys and values;
// a report is made again byte for byte; and each command's help is its own. The commands
// are read from the programs' declarations, so a command is covered as soon as it is
// declared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/process.hpp"
#include "tools/command_lines.hpp"

using namespace suite_test;
namespace cli = console::cli;
using Json = nlohmann::ordered_json;

namespace {

// A command line with one of a command's examples.
struct ExampleRun {
  const cli::Program* program;
  const cli::CommandEntry* command;
  std::vector<std::string> words;  // the example's options, split as sh would
  std::string shown;               // for the failure messages
  // Each option the words give, with its value as given.
  std::vector<std::pair<const cli::Option*, std::string>> given;
  bool sweep = false;  // a swept option is given a range
};

// Words split at blanks, with '...' and "..." quoting as sh quotes them.
std::vector<std::string> shellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'' || c == '"') {
      size_t end = line.find(c, i + 1);
      word += line.substr(i + 1, end - i - 1);
      i = end == std::string_view::npos ? line.size() : end;
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The words without what chooses how the design is written (--format, --table, --output)
// and the options only for one of those ways (--paper), which each test gives as it needs.
std::vector<std::string> designWords(const std::vector<std::string>& words,
                                     const cli::CommandEntry& command) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string name = words[i].substr(0, words[i].find('='));
    const cli::Option* option = nullptr;
    for (const cli::Option& o : command.options)
      if (name == "--" + std::string(o.name)) option = &o;
    bool writing = name == "--format" || name == "--table" || name == "--output";
    if (!writing && !(option && !option->onlyWith.empty())) {
      kept.push_back(words[i]);
      continue;
    }
    // Its value is the next word.
    if (name == words[i] && !(option && option->kind == cli::OptionKind::Flag)) ++i;
  }
  return kept;
}

const std::vector<cli::Program>& programs() {
  static const std::vector<cli::Program> all = suite_tools::commandLines();
  return all;
}

std::vector<ExampleRun> runs() {
  std::vector<ExampleRun> all;
  for (const cli::Program& p : programs())
    for (const cli::CommandEntry& c : p.commands)
      for (std::string_view example : c.examples) {
        ExampleRun run{&p, &c, designWords(shellWords(example), c), std::string(p.name), {}};
        if (!c.name.empty()) run.shown += " " + std::string(c.name);
        run.shown += " " + std::string(example);
        for (size_t i = 0; i < run.words.size(); ++i) {
          const std::string& word = run.words[i];
          if (!word.starts_with("--")) continue;
          size_t equals = word.find('=');
          std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
          std::string value = equals != std::string::npos ? word.substr(equals + 1)
                              : i + 1 < run.words.size()  ? run.words[i + 1]
                                                          : "";
          for (const cli::Option& o : c.options)
            if (o.name == name) run.given.emplace_back(&o, value);
        }
        for (const auto& [option, value] : run.given)
          run.sweep = run.sweep || (option->sweeps && value.find(':') != std::string::npos);
        all.push_back(std::move(run));
      }
  return all;
}

Finished ran(const ExampleRun& run, std::vector<std::string> more,
             const std::map<std::string, std::string>& environment = {}) {
  std::vector<std::string> argv = {builtProgram(run.program->name).string()};
  if (!run.command->name.empty()) argv.emplace_back(run.command->name);
  argv.insert(argv.end(), run.words.begin(), run.words.end());
  argv.insert(argv.end(), more.begin(), more.end());
  return runPiped(argv, "", environment);
}

// The texts of the example's Text options, which their keys echo as given.
std::set<std::string> echoedTexts(const ExampleRun& run) {
  std::set<std::string> texts;
  for (const auto& [option, value] : run.given)
    if (option->kind == cli::OptionKind::Text) texts.insert(value);
  return texts;
}

// The code stands in the meaning as a word of its own, not as a part of a longer one.
bool listedIn(std::string_view meaning, std::string_view code) {
  auto partOfCode = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  };
  for (size_t at = meaning.find(code); at != std::string_view::npos;
       at = meaning.find(code, at + 1)) {
    size_t end = at + code.size();
    if ((at == 0 || !partOfCode(meaning[at - 1])) &&
        (end == meaning.size() || !partOfCode(meaning[end])))
      return true;
  }
  return false;
}

std::vector<std::string> keysOf(const std::vector<cli::Field>& fields) {
  std::vector<std::string> keys;
  for (const cli::Field& f : fields) keys.emplace_back(f.key);
  return keys;
}

// The display names of codes, by the key of the name ("band_name") and the code ("2m"), as
// the runs so far have given them.
using DisplayNames = std::map<std::string, std::map<std::string, std::string>>;

// Values of an object of a table: numbers, nulls, and the codes that the meanings list; or,
// beside a code (a "band_name" beside its "band"), the code's display name, the same one for
// the code in every run.
void expectValues(const Json& object, const std::vector<cli::Field>& fields,
                  const std::set<std::string>& echoed, DisplayNames& names) {
  auto code = [&](const cli::Field& f) -> std::optional<std::string> {
    const Json& value = object.at(std::string(f.key));
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if ((!text.empty() && listedIn(f.meaning, text)) || echoed.count(text)) return text;
    return std::nullopt;
  };
  for (const cli::Field& f : fields) {
    const Json& value = object.at(std::string(f.key));
    if (value.is_number() || value.is_null()) continue;
    ASSERT_TRUE(value.is_string()) << f.key << ": " << value.dump();
    if (code(f)) continue;
    const std::string& text = value.get_ref<const std::string&>();
    std::string key(f.key);
    auto named = std::find_if(fields.begin(), fields.end(), [&](const cli::Field& other) {
      return key.ends_with("_name") && other.key == key.substr(0, key.size() - 5);
    });
    std::optional<std::string> of = named == fields.end() ? std::nullopt : code(*named);
    if (!of) {
      ADD_FAILURE() << f.key << ": \"" << text << "\" is not a code of \"" << f.meaning << "\"";
      continue;
    }
    auto [shown, first] = names[key].emplace(*of, text);
    EXPECT_TRUE(first || shown->second == text)
        << f.key << ": \"" << text << "\" and \"" << shown->second << "\" for " << *of;
  }
}

// A CSV text as records of fields (RFC 4180: quoted fields may hold commas, quotes, lines).
std::vector<std::vector<std::string>> csvRecords(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
      any = false;
      continue;
    } else {
      field += c;
    }
    any = true;
  }
  EXPECT_FALSE(any || quoted) << "the CSV does not end with a line end";
  return records;
}

// A CSV field holds what the JSON value does: the same number, nothing for null, the text.
void expectSameValue(const std::string& field, const Json& value, std::string_view key) {
  if (value.is_null()) {
    EXPECT_EQ(field, "") << key;
  } else if (value.is_number()) {
    double number = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    EXPECT_TRUE(error == std::errc() && end == field.data() + field.size() &&
                number == value.get<double>())
        << key << ": " << field << " in CSV, " << value.dump() << " in JSON";
  } else if (value.is_string()) {
    EXPECT_EQ(field, value.get<std::string>()) << key;
  }
}

TEST(CommandSchema, JsonHasTheDeclaredKeysAndCsvTheSameRows) {
  std::map<const cli::CommandEntry*, DisplayNames> displayNames;
  for (const ExampleRun& run : runs()) {
    DisplayNames& names = displayNames[run.command];
    SCOPED_TRACE(run.shown);
    const std::vector<cli::TableSchema>& schema = run.command->schema;
    const cli::TableSchema& own = schema.front();
    Finished json = ran(run, {"--format", "json"});
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    Json parsed = Json::parse(json.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << json.out;
    // One design is an object; a sweep, or a design that is a table of rows, an array.
    bool array = run.sweep || !own.oneRow;
    ASSERT_EQ(parsed.is_array(), array) << json.out.substr(0, 200);
    std::vector<Json> objects = array ? parsed.get<std::vector<Json>>() : std::vector{parsed};
    ASSERT_FALSE(objects.empty());

    std::vector<std::string> keys = keysOf(own.fields);
    for (size_t t = 1; t < schema.size(); ++t) keys.emplace_back(schema[t].key);
    std::set<std::string> echoed = echoedTexts(run);
    for (const Json& object : objects) {
      ASSERT_TRUE(object.is_object()) << object.dump();
      std::vector<std::string> given;
      for (const auto& item : object.items()) given.push_back(item.key());
      ASSERT_EQ(given, keys);
      expectValues(object, own.fields, echoed, names);
      for (size_t t = 1; t < schema.size(); ++t) {
        const Json& rows = object.at(std::string(schema[t].key));
        ASSERT_TRUE(rows.is_array()) << schema[t].key;
        for (const Json& row : rows) {
          std::vector<std::string> rowKeys;
          for (const auto& item : row.items()) rowKeys.push_back(item.key());
          ASSERT_EQ(rowKeys, keysOf(schema[t].fields)) << schema[t].key;
          expectValues(row, schema[t].fields, echoed, names);
        }
      }
    }

    Finished csv = ran(run, {"--format", "csv"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::vector<std::string>> records = csvRecords(csv.out);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), keysOf(own.fields));
    ASSERT_EQ(records.size(), objects.size() + 1) << csv.out;
    for (size_t r = 0; r < objects.size(); ++r) {
      ASSERT_EQ(records[r + 1].size(), own.fields.size()) << "row " << r + 1;
      for (size_t k = 0; k < own.fields.size(); ++k)
        expectSameValue(records[r + 1][k], objects[r].at(std::string(own.fields[k].key)),
                        own.fields[k].key);
    }
  }
}

// With --table the CSV rows are the JSON arrays' objects, after the options of their design.
TEST(CommandSchema, EachTableAsCsvHasItsRowsAfterTheirDesignsOptions) {
  for (const ExampleRun& run : runs()) {
    const std::vector<cli::TableSchema>& schema = run.command->schema;
    if (schema.size() < 2) continue;
    SCOPED_TRACE(run.shown);
    Finished json = ran(run, {"--format", "json"});
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    Json parsed = Json::parse(json.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    std::vector<Json> designs =
        parsed.is_array() ? parsed.get<std::vector<Json>>() : std::vector{parsed};
    const cli::TableSchema& own = schema.front();
    std::vector<std::string> inputs;
    for (size_t k = 0; k < own.fields.size(); ++k)
      if (own.inputs[k]) inputs.emplace_back(own.fields[k].key);
    for (size_t t = 1; t < schema.size(); ++t) {
      const cli::TableSchema& table = schema[t];
      SCOPED_TRACE("--table " + std::string(table.name));
      Finished csv = ran(run, {"--format", "csv", "--table", std::string(table.name)});
      ASSERT_EQ(csv.exitStatus, 0) << csv.err;
      std::vector<std::vector<std::string>> records = csvRecords(csv.out);
      std::vector<std::string> header = inputs, fields = keysOf(table.fields);
      header.insert(header.end(), fields.begin(), fields.end());
      ASSERT_FALSE(records.empty());
      EXPECT_EQ(records.front(), header);
      size_t r = 1;
      for (const Json& design : designs)
        for (const Json& row : design.at(std::string(table.key))) {
          ASSERT_LT(r, records.size()) << "fewer CSV rows than JSON objects";
          const std::vector<std::string>& record = records[r++];
          ASSERT_EQ(record.size(), header.size()) << "row " << r - 1;
          for (size_t k = 0; k < header.size(); ++k)
            expectSameValue(record[k], k < inputs.size() ? design.at(header[k]) : row.at(header[k]),
                            header[k]);
        }
      EXPECT_EQ(r, records.size()) << "more CSV rows than JSON objects";
    }
  }
}

// A command's examples show it at work: every name of each of its choices (given, or taken
// by default) and, where an option sweeps, a sweep. (A command without examples has nothing
// here to hold to the schema.)
TEST(CommandSchema, ExamplesShowEveryChoiceAndASweep) {
  std::vector<ExampleRun> all = runs();
  for (const cli::Program& p : programs())
    for (const cli::CommandEntry& c : p.commands) {
      if (c.examples.empty()) continue;
      SCOPED_TRACE(std::string(p.name) + " " + std::string(c.name));
      std::set<std::string> shown;  // "--option name"
      bool sweeps = std::any_of(c.options.begin(), c.options.end(),
                                [](const cli::Option& o) { return o.sweeps; });
      bool swept = false;
      for (const ExampleRun& run : all) {
        if (run.command != &c) continue;
        swept = swept || run.sweep;
        for (const cli::Option& o : c.options) {
          if (o.kind != cli::OptionKind::Choice) continue;
          std::string value(o.byDefault);
          for (const auto& [option, given] : run.given)
            if (option == &o) value = given;
          for (const cli::Choice& choice : o.choices)
            if (value == choice.name || (!choice.alias.empty() && value == choice.alias))
              shown.insert("--" + std::string(o.name) + " " + std::string(choice.name));
        }
      }
      for (const cli::Option& o : c.options) {
        // What the layer gives every command, each test gives as it needs.
        if (o.kind != cli::OptionKind::Choice || o.name == "format" || o.name == "table") continue;
        // An option only for a format or a run of its own is shown by that one's tests.
        if (!o.onlyWith.empty()) continue;
        for (const cli::Choice& choice : o.choices) {
          std::string option = "--" + std::string(o.name) + " " + std::string(choice.name);
          EXPECT_TRUE(shown.count(option)) << "no example with " << option;
        }
      }
      EXPECT_TRUE(swept || !sweeps) << "no example of a sweep";
    }
}

TEST(CommandSchema, ReportsAreMadeAgainByteForByte) {
  for (const ExampleRun& run : runs()) {
    SCOPED_TRACE(run.shown);
    Finished first = ran(run, {"--format", "report"}, {{"SOURCE_DATE_EPOCH", "0"}});
    Finished second = ran(run, {"--format", "report"}, {{"SOURCE_DATE_EPOCH", "0"}});
    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_NE(first.out, "");
    EXPECT_EQ(first.out, second.out);
  }
}

// The columns of a line of UTF-8 text.
size_t columns(std::string_view line) {
  size_t count = 0;
  for (char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The options a help text lists: its lines that start with one, as "  --frequency MHZ".
std::set<std::string> listedOptions(const std::string& help) {
  std::set<std::string> listed;
  std::regex item("^  (?:-h, )?--([a-z0-9-]+)");
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, item)) continue;
    EXPECT_TRUE(listed.insert(m[1]).second) << line;
  }
  return listed;
}

TEST(CommandSchema, EachCommandsHelpIsItsOwn) {
  for (const cli::Program& p : programs()) {
    std::vector<std::string> program = {builtProgram(p.name).string()};
    Finished programHelp = runPiped({program[0], "--help"}, "");
    for (const cli::CommandEntry& c : p.commands) {
      std::vector<std::string> argv = program;
      if (!c.name.empty()) argv.emplace_back(c.name);
      std::string shown = std::string(p.name) + " " + std::string(c.name);
      SCOPED_TRACE(shown);
      argv.emplace_back("--help");
      Finished help = runPiped(argv, "");
      argv.back() = "-h";
      Finished h = runPiped(argv, "");
      EXPECT_EQ(help.exitStatus, 0) << help.err;
      EXPECT_EQ(help.err, "");
      EXPECT_EQ(help.out, h.out);
      std::istringstream lines(help.out);
      for (std::string line; std::getline(lines, line);) EXPECT_LE(columns(line), 79u) << line;
      std::set<std::string> expected = {"help"};
      if (c.name.empty()) expected.insert("version");  // a program's one design: its help
      for (const cli::Option& o : c.options) expected.emplace(o.name);
      EXPECT_EQ(listedOptions(help.out), expected);
    }
    SCOPED_TRACE(std::string(p.name) + " --help");
    EXPECT_EQ(programHelp.exitStatus, 0);
    std::istringstream lines(programHelp.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(columns(line), 79u) << line;
  }
}

}  // namespace
