// The command line of every program as one layer: a command declares its options and gives
// its design, its report and the figures of its rows; the layer reads the options, makes the
// designs of a sweep, refuses what is wrong in one line and writes report, CSV or JSON.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/cli/design_output.hpp"
#include "console/cli/options.hpp"
#include "console/cli/rows.hpp"

namespace console::cli {

enum class OptionKind {
  Number,  // a decimal number, read as a number question reads it
  Whole,   // a whole number
  Choice,  // one of the names of `choices`
  Text,    // free text, as a text question takes it
  Flag,    // no value
};

struct Choice {
  std::string_view name;   // "insulated-through-boom"
  std::string_view help;   // what it means, for --help
  std::string_view alias;  // also taken: the number its screen shows ("1"); empty for none
};

// How a number option's text is read: why it is no number, or empty.
using NumberReader = std::function<std::string(std::string_view text, double& value)>;

struct Option {
  std::string_view name;   // without its dashes: "frequency"
  std::string_view value;  // as --help names the value: "MHZ"
  std::string_view help;   // what it is, with its unit and range
  OptionKind kind = OptionKind::Number;
  bool required = true;
  std::string_view byDefault = {};  // taken when the option is not given
  bool sweeps = false;              // also takes first:last[:step], one design per value
  std::vector<Choice> choices = {};
  // What the option's question refuses of a number on its own, checked as the options are
  // read in their order (each of a sweep's values), so that the first answer asked is the
  // first refused: the reason, or empty.
  std::function<std::string(double value)> refuses = {};
  // How its number is read, where the program's questions read numbers otherwise than
  // readNumber does (which keeps to a float's range); readNumber when empty.
  NumberReader reads = {};
  // What the option is only for, when it is not for every run of its command ("--format nec
  // or --simulate"); the command refuses it otherwise.
  std::string_view onlyWith = {};
};

// The most designs one command line gives.
inline constexpr long maxSweepDesigns = 10'000;

// The options of one design: a swept option has the value of this design.
class Given {
 public:
  struct Slot {
    const Option* option = nullptr;
    bool present = false;  // given, or taken by default
    bool written = false;  // on the command line itself, not taken by default
    std::string text;      // as given; a swept option's value as its shortest text
    double number = 0;
    size_t choice = 0;  // the index of the choice
  };

  explicit Given(std::vector<Slot> slots) : slots_(std::move(slots)) {}

  bool has(std::string_view option) const {
    const Slot* s = find(option);
    return s && s->present;
  }
  // Given on the command line, not taken by default.
  bool onCommandLine(std::string_view option) const {
    const Slot* s = find(option);
    return s && s->written;
  }
  double number(std::string_view option) const { return slot(option).number; }
  long long whole(std::string_view option) const {
    return static_cast<long long>(slot(option).number);
  }
  const std::string& text(std::string_view option) const { return slot(option).text; }
  size_t choice(std::string_view option) const { return slot(option).choice; }
  std::string_view choiceName(std::string_view option) const;

  const Slot& slot(std::string_view option) const;
  const Slot* find(std::string_view option) const;
  Slot& slot(std::string_view option) {
    return const_cast<Slot&>(static_cast<const Given&>(*this).slot(option));
  }

 private:
  std::vector<Slot> slots_;
};

// What is wrong with a design: the option that gave it and the reason in the command line's
// words ("is not from 1 to 1000 ft"), or with no option a whole line of its own; the status.
struct Refusal {
  std::string option;
  std::string why;
  int status = 2;
};

// A key of a row with what it holds and how a design gives it.
template <class R>
struct Column {
  std::string_view key;
  std::string_view meaning;
  std::function<Value(const Given&, const R&)> of;
  bool input = false;  // an option echoed, repeated in every row of a nested table's CSV
};

// Rows of a design: its own (one, or a table's), or a nested table (the elements of a Yagi):
// an array in its JSON object, or with --table NAME the rows of the CSV.
template <class D>
struct Table {
  std::string_view name;  // --table NAME; "" for the design's own rows
  std::string_view key;   // its key in the JSON object
  std::vector<Field> fields;
  std::vector<bool> inputs;
  bool oneRow = true;  // one row a design, written as an object rather than an array
  std::function<void(const Given&, const D&, std::vector<Row>&)> rows;
};

// A design's own row, from the design itself.
template <class D>
Table<D> designRow(std::vector<Column<D>> columns) {
  Table<D> table;
  for (const Column<D>& c : columns) {
    table.fields.push_back({c.key, c.meaning});
    table.inputs.push_back(c.input);
  }
  // The row of the design before is kept, so that a sweep fills the same storage each time.
  table.rows = [columns = std::move(columns)](const Given& given, const D& design,
                                              std::vector<Row>& rows) {
    if (rows.empty()) rows.emplace_back();
    Row& row = rows.front();
    row.clear();
    row.reserve(columns.size());
    for (const Column<D>& c : columns) row.push_back(c.of(given, design));
  };
  return table;
}

// Rows of a table that the design holds: `items` gives them.
template <class D, class R>
Table<D> tableRows(std::string_view name, std::string_view key,
                   std::function<std::vector<R>(const D&)> items, std::vector<Column<R>> columns) {
  Table<D> table;
  table.name = name;
  table.key = key;
  table.oneRow = false;
  for (const Column<R>& c : columns) {
    table.fields.push_back({c.key, c.meaning});
    table.inputs.push_back(c.input);
  }
  table.rows = [items = std::move(items), columns = std::move(columns)](
                   const Given& given, const D& design, std::vector<Row>& rows) {
    for (const R& item : items(design)) {
      Row& row = rows.emplace_back();
      for (const Column<R>& c : columns) row.push_back(c.of(given, item));
    }
  };
  return table;
}

enum class Format { Report, Csv, Json };  // then a command's own formats, in their order

// A format of a command's own beside report, csv and json (a NEC-2 deck, a drawing), written
// for each design as it comes.
template <class D>
struct DesignFormat {
  std::string_view name;  // "nec"
  std::string_view help;  // for --help
  bool binary = false;    // bytes that a terminal would act on: refused onto one
  std::function<void(const Given&, const D&, const Emit&)> write;
};

// Rows written as a command writes its own: in CSV a header, then a record each; in JSON an
// object each, in an array when `array` (an object alone otherwise).
class RowWriter {
 public:
  RowWriter(Format format, std::vector<Field> fields, bool array, Emit emit);
  void write(const Row& row, const std::vector<NestedRows>& nested = {});
  // Ends the JSON's array or object.
  void finish();

 private:
  Format format_;
  std::vector<Field> fields_;
  bool array_;
  Emit emit_;
  bool first_ = true;
  std::string text_;
};

// The keys of a table of a command, as its CSV and JSON write them.
struct TableSchema {
  std::string_view name;  // --table NAME; "" for the design's own rows
  std::string_view key;   // its key in the design's JSON object; "" for the design's own rows
  std::vector<Field> fields;
  std::vector<bool> inputs;  // which of the design's own keys echo an option
  bool oneRow = true;        // the design's own rows: one a design, a JSON object
};

// The keys of a run of a command's own (--simulate), written in place of the design's rows:
// its rows, then its nested tables, each of which CSV gives with the flag named by its name.
struct RunSchema {
  std::string_view option;  // the option that asks for the run: "simulate"
  std::vector<TableSchema> tables;
};

// A command: its options, how one design is made, refused or warned of, its report and rows.
template <class D>
struct Command {
  std::string_view name;     // the subcommand ("zepp"); empty for a program's one design
  std::string_view summary;  // one line of the program's --help
  std::string_view about;    // what its own --help says of it
  std::vector<Option> options;
  std::function<std::variant<D, Refusal>(const Given&)> design;
  // What refuses every design of a sweep before anything is written; when none is given,
  // each design is made once to check it.
  // The refusal names the design it refuses by its index.
  std::function<std::optional<std::pair<size_t, Refusal>>(std::span<const Given>)> checkAll = {};
  // A design given although it is outside what its figures were made for: one line on
  // standard error (the first of a sweep's), status 0.
  std::function<std::optional<Refusal>(const Given&, const D&)> warning = {};
  std::function<void(const Given&, const D&, const Emit&)> report;
  Table<D> rows;
  std::vector<Table<D>> nested = {};
  // Option lines that show the command at work ("--frequency 14.2 --height 35"): the manual's
  // examples, and the runs whose keys the tests hold to the schema (every mounting, unit
  // system and sweep among them).
  std::vector<std::string_view> examples = {};
  // Formats of its own, after report, csv and json.
  std::vector<DesignFormat<D>> formats = {};
  // A run of its own, in place of the layer's writing, once every design is checked (a
  // simulation of all the designs at once): its exit status, or none when the options ask
  // for no such run and the layer is to write the designs.
  std::function<std::optional<int>(std::span<const Given>, bool sweep, const Emit&)> runAll = {};
  // The keys of each such run, for the manual of the formats.
  std::vector<RunSchema> runSchemas = {};
};

// What the layer does with any command, whatever its design.
struct CommandEntry {
  std::string_view name, summary, about;
  std::vector<Option> options;  // its own, then --format (and --table)
  // The keys of its rows, then of each nested table.
  std::vector<TableSchema> schema;
  std::vector<std::string_view> examples;
  std::vector<std::string_view> binaryFormats;  // refused onto a terminal
  // Runs the designs that the options give; the exit status.
  std::function<int(std::span<const Given> designs, bool sweep, const Emit& emit)> run;
  std::vector<RunSchema> runSchemas = {};  // of the runs of its own
};

// The options every command has, beside its own.
// --format: report, csv, json and the command's own; --output FILE.
Option formatOption(std::vector<Choice> own = {});
Option outputOption();
Option tableOption(const std::vector<std::string_view>& tables);

// The refusal's line: "orva: --height 0.5: is not from 1 to 1000 ft".
std::string refusalLine(std::string_view program, const Given& given, const Refusal& refusal);

// The date and time that head a report: SOURCE_DATE_EPOCH's (in UTC) when it is set, so a
// report can be made again byte for byte; otherwise the local clock's.
struct ReportTime {
  std::string date;  // "12-25-2026"
  std::string time;  // "21:08:47"
};
ReportTime reportTime();
std::tm reportClock();

namespace detail {

// A design's own row is written over the one before; a table's rows are made afresh.
template <class D>
void writeRows(const Table<D>& table, const Given& given, const D& design, std::vector<Row>& rows) {
  if (!table.oneRow) rows.clear();
  table.rows(given, design, rows);
}

// The rows of a nested table in CSV start with the options its design was made from.
template <class D>
Row withInputs(const Table<D>& own, const Row& ownRow, const Row& row) {
  Row out;
  for (size_t i = 0; i < own.fields.size(); ++i)
    if (own.inputs[i]) out.push_back(ownRow[i]);
  out.insert(out.end(), row.begin(), row.end());
  return out;
}

template <class D>
std::vector<Field> withInputFields(const Table<D>& own, const Table<D>& table) {
  std::vector<Field> fields;
  for (size_t i = 0; i < own.fields.size(); ++i)
    if (own.inputs[i]) fields.push_back(own.fields[i]);
  fields.insert(fields.end(), table.fields.begin(), table.fields.end());
  return fields;
}

}  // namespace detail

// The layer's side of a command: reads nothing itself, the options are already read.
template <class D>
CommandEntry entry(std::string_view program, Command<D> declared) {
  auto command = std::make_shared<const Command<D>>(std::move(declared));
  CommandEntry e{command->name,
                 command->summary,
                 command->about,
                 command->options,
                 {},
                 command->examples,
                 {},
                 {}};
  e.runSchemas = command->runSchemas;
  std::vector<Choice> ownFormats;
  for (const DesignFormat<D>& f : command->formats) {
    ownFormats.push_back({f.name, f.help, ""});
    if (f.binary) e.binaryFormats.push_back(f.name);
  }
  e.options.push_back(formatOption(ownFormats));
  std::vector<std::string_view> tables;
  for (const Table<D>& t : command->nested) tables.push_back(t.name);
  if (!tables.empty()) e.options.push_back(tableOption(tables));
  e.options.push_back(outputOption());
  e.schema.push_back({"", "", command->rows.fields, command->rows.inputs, command->rows.oneRow});
  for (const Table<D>& t : command->nested)
    e.schema.push_back({t.name, t.key, t.fields, t.inputs, t.oneRow});

  e.run = [command, program](std::span<const Given> designs, bool sweep, const Emit& emit) {
    auto refused = [&](const Given& given, const Refusal& refusal) {
      std::string line = refusalLine(program, given, refusal);
      std::fwrite(line.data(), 1, line.size(), stderr);
      return refusal.status;
    };
    const Given& first = designs.front();
    size_t formatIndex = first.choice("format");
    Format format = static_cast<Format>(std::min<size_t>(formatIndex, 3));
    const DesignFormat<D>* ownFormat =
        formatIndex >= 3 ? &command->formats.at(formatIndex - 3) : nullptr;
    const Table<D>* nested = nullptr;
    if (first.has("table")) nested = &command->nested.at(first.choice("table"));

    // Nothing is written before every design is known to be good.
    if (command->checkAll) {
      if (auto refusal = command->checkAll(designs))
        return refused(designs[refusal->first], refusal->second);
    } else {
      for (const Given& given : designs)
        if (auto outcome = command->design(given); std::holds_alternative<Refusal>(outcome))
          return refused(given, std::get<Refusal>(outcome));
    }
    if (command->runAll)
      if (std::optional<int> status = command->runAll(designs, sweep, emit)) return *status;

    bool warned = false;
    bool array = sweep || !command->rows.oneRow;
    std::vector<Row> own, rows;
    std::optional<RowWriter> writer;
    if (format == Format::Csv)
      writer.emplace(
          format, nested ? detail::withInputFields(command->rows, *nested) : command->rows.fields,
          array, emit);
    else if (format == Format::Json)
      writer.emplace(format, command->rows.fields, array, emit);
    for (const Given& given : designs) {
      auto outcome = command->design(given);
      if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) return refused(given, *refusal);
      const D& design = std::get<D>(outcome);
      if (command->warning && !warned)
        if (std::optional<Refusal> warning = command->warning(given, design)) {
          std::string line = refusalLine(program, given, *warning);
          std::fwrite(line.data(), 1, line.size(), stderr);
          warned = true;
        }
      if (ownFormat) {
        ownFormat->write(given, design, emit);
        continue;
      }
      switch (format) {
        case Format::Report: command->report(given, design, emit); break;
        case Format::Csv:
          detail::writeRows(command->rows, given, design, own);
          if (nested) {
            detail::writeRows(*nested, given, design, rows);
            for (const Row& row : rows)
              writer->write(detail::withInputs(command->rows, own.front(), row));
          } else {
            for (const Row& row : own) writer->write(row);
          }
          break;
        case Format::Json: {
          detail::writeRows(command->rows, given, design, own);
          std::vector<NestedRows> arrays;
          for (const Table<D>& t : command->nested) {
            arrays.push_back({t.key, &t.fields, {}});
            detail::writeRows(t, given, design, arrays.back().rows);
          }
          for (const Row& row : own) writer->write(row, arrays);
          break;
        }
      }
    }
    if (writer) writer->finish();
    return 0;
  };
  return e;
}

// What --help says of a program beyond what the whole suite shares.
struct Program {
  std::string_view name;             // "quendral"
  std::string_view about;            // what it designs and how its questions are answered
  bool prints = false;               // it has printouts, so the printer variables apply
  bool handsOver = true;             // it ends by starting MENU
  std::string_view designHelp = {};  // more of the command line than its commands say
  std::vector<CommandEntry> commands = {};
};

// --help, -h and --version write to standard output, and a bad argument is one line on
// standard error: the exit status to end with (0, 2; 74 when the text cannot be written). A
// command's designs are made and written; whatever it throws ends in one line on standard
// error and status 70 (74 for OutputLost), never an abort. Nothing when there are no
// arguments (or only "--") and the program is to run its pages.
std::optional<int> runCommandLine(int argc, const char* const* argv, const Program& program);

// The help of a program, and of one of its commands.
std::string programHelp(const Program& program);
std::string commandHelp(const Program& program, const CommandEntry& command);

}  // namespace console::cli
