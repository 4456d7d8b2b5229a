// A program, or one of its screens, run on a list of answers with the page kept each time it
// waited for input: tests find a page by the question it asks and compare it whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/dialects/print_console.hpp"
#include "console/input/host.hpp"
#include "console/screen/screen.hpp"
#include "tests/support/script_host.hpp"
#include "tests/support/test_printer.hpp"

namespace suite_test {

// One answer as the user types it: a line ended by Enter, or, made by key(), keys alone
// (a single-key question takes no Enter).
struct Answer {
  Answer(const char* line) : typed(std::string(line) + "\n") {}
  Answer(std::string_view line) : typed(std::string(line) + "\n") {}
  Answer(const std::string& line) : typed(line + "\n") {}
  std::string typed;
};

inline Answer key(std::string_view keys) {
  Answer answer("");
  answer.typed = keys;
  return answer;
}

// A golden page: its rows from row 1, each ended by a newline, up to its last row that is
// not blank; the blank rows below are added, as Screen::text() has them.
inline std::string page(std::string_view rows) {
  std::string text(rows);
  while (std::count(text.begin(), text.end(), '\n') < console::Screen::height) text += '\n';
  return text;
}

// How a run on a print console is set up: its text rows, the printer that channel 1 prints
// on (never a device), and someone at the printer.
struct PrintSetup {
  int textRows = console::Screen::height;
  TestPrinter printer;
  // Called as each key is about to be read, with the page as it then stands: an operator who
  // loads paper while reading the printer's message.
  std::function<void(const console::Screen&, TestPrinter&)> beforeEachKey;
};

class SessionRun {
 public:
  using Body = std::function<void(console::Screen&, console::Host&)>;
  // A program of the print conventions, on a console made for the run (printConsole).
  using PrintBody = std::function<void(console::PrintConsole&)>;

  SessionRun(const Body& body, std::initializer_list<Answer> answers,
             int textRows = console::Screen::height)
      : SessionRun(body, std::vector<Answer>(answers), textRows) {}
  SessionRun(const Body& body, const std::vector<Answer>& answers,
             int textRows = console::Screen::height)
      : screen(textRows), host(screen, joined(answers), printer, {}) {
    run([&] { body(screen, host); });
  }

  SessionRun(const PrintBody& body, std::initializer_list<Answer> answers, PrintSetup setup = {})
      : SessionRun(body, std::vector<Answer>(answers), std::move(setup)) {}
  SessionRun(const PrintBody& body, const std::vector<Answer>& answers, PrintSetup setup = {})
      : screen(setup.textRows),
        printer(std::move(setup.printer)),
        host(screen, joined(answers), printer, std::move(setup.beforeEachKey)),
        printConsole(std::make_unique<console::PrintConsole>(screen, host)) {
    printConsole->channel1().setPortFactory(printer.factory());
    run([&] { body(*printConsole); });
  }

  // The host keeps the page it shows: a run stays where it was made.
  SessionRun(const SessionRun&) = delete;
  SessionRun& operator=(const SessionRun&) = delete;

  // The page at the `nth` wait (from 0) whose cursor row holds `question`.
  const console::Screen& asking(std::string_view question, size_t nth = 0) const {
    for (const console::Screen& page : host.pages())
      if (asks(page, question) && nth-- == 0) return page;
    ADD_FAILURE() << "no page asks \"" << question << "\"; the last one:\n" << screen.text();
    return screen;
  }
  // The same for a single-key question printed as a whole line: at the `nth` wait whose
  // cursor stands at the start of the row below it.
  const console::Screen& prompted(std::string_view question, size_t nth = 0) const {
    for (const console::Screen& page : host.pages())
      if (promptedBy(page, question) && nth-- == 0) return page;
    ADD_FAILURE() << "no page waits after \"" << question << "\"; the last one:\n" << screen.text();
    return screen;
  }
  // How many waits asked `question`.
  size_t timesAsked(std::string_view question) const {
    return static_cast<size_t>(
        std::count_if(host.pages().begin(), host.pages().end(),
                      [&](const auto& page) { return asks(page, question); }));
  }
  // Whether some page asked `question`.
  bool asked(std::string_view question) const { return timesAsked(question) > 0; }
  // The page at the last wait: where the answers ran out, or where the run ended.
  const console::Screen& last() const {
    if (!host.pages().empty()) return host.pages().back();
    ADD_FAILURE() << "the run never waited for input";
    return screen;
  }
  const std::vector<console::Screen>& pages() const { return host.pages(); }
  int tones() const { return static_cast<int>(host.tones().size()); }
  int bells() const { return host.bells(); }
  size_t keysLeft() const { return host.keysLeft(); }

  console::Screen screen;  // as the run left it
  TestPrinter printer;     // channel 1's, for a print console
 private:
  // The script, with whoever acts before each key is read.
  class ScriptedHost : public console::ScriptHost {
   public:
    ScriptedHost(const console::Screen& screen, std::string_view typed, TestPrinter& printer,
                 std::function<void(const console::Screen&, TestPrinter&)> beforeEachKey)
        : ScriptHost(screen, typed),
          screen_(screen),
          printer_(printer),
          beforeEachKey_(std::move(beforeEachKey)) {}
    console::Key readKey() override {
      if (beforeEachKey_) beforeEachKey_(screen_, printer_);
      return ScriptHost::readKey();
    }

   private:
    const console::Screen& screen_;
    TestPrinter& printer_;
    std::function<void(const console::Screen&, TestPrinter&)> beforeEachKey_;
  };

 public:
  ScriptedHost host;
  std::unique_ptr<console::PrintConsole> printConsole;  // for a PrintBody
  bool ended = false;  // by itself, not because the answers ran out

 private:
  void run(const std::function<void()>& body) {
    try {
      body();
      ended = true;
    } catch (const console::SessionEnd& end) {
      if (end.reason != console::SessionEnd::EndOfInput) throw;
    }
  }
  static bool asks(const console::Screen& page, std::string_view question) {
    return page.rowText(page.row()).find(question) != std::string::npos;
  }
  static bool promptedBy(const console::Screen& page, std::string_view question) {
    return page.column() == 1 && page.row() > 1 &&
           page.rowText(page.row() - 1).find(question) != std::string::npos;
  }
  static std::string joined(const std::vector<Answer>& answers) {
    std::string typed;
    for (const Answer& answer : answers) typed += answer.typed;
    return typed;
  }
};

}  // namespace suite_test
