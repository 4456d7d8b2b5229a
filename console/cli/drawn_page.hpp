// A page drawn by a screen's own code only to be read back as a command's report: a host that
// shows and asks nothing, its clock the report's, and the text of the rows the page wrote.
#pragma once

#include <ctime>
#include <string>

#include "console/input/host.hpp"
#include "console/screen/screen.hpp"

namespace console::cli {

class PageHost : public Host {
 public:
  void present() override {}
  void awaitInput() override {}
  Key readKey() override;  // a page of results asks nothing: throws
  void bell() override {}
  void tone(int, int) override {}
  void finish() override {}
  // SOURCE_DATE_EPOCH's time when it is set, as the report's (reportClock).
  std::tm localTime() const override;
};

// The rows above the cursor, where the page's screen would ask its closing question, without
// the blank rows around them; each ended by LF.
std::string rowsAbove(const Screen& shown);

}  // namespace console::cli
