// A console driven by typed keys, for tests: the page at every question is kept.
#pragma once

#include <string>
#include <string_view>

#include "console/dialects/print_console.hpp"
#include "console/dialects/write_console.hpp"
#include "tests/support/script_host.hpp"
#include "tests/support/test_printer.hpp"

// Channel 1 prints on `printer`, never on a device.
struct PrintSession {
  explicit PrintSession(std::string_view typed, int textRows = console::Screen::height,
                        TestPrinter testPrinter = {})
      : screen(textRows), host(screen, typed), printer(std::move(testPrinter)), con(screen, host) {
    con.channel1().setPortFactory(printer.factory());
  }
  // The page as it stood at question `index`, row `row`.
  std::string row(size_t index, int row) const { return host.pages().at(index).rowText(row); }

  console::Screen screen;
  console::ScriptHost host;
  TestPrinter printer;
  console::PrintConsole con;
};

struct WriteSession {
  explicit WriteSession(std::string_view typed) : host(screen, typed), con(screen, host) {}

  console::Screen screen;
  console::ScriptHost host;
  console::WriteConsole con;
};
