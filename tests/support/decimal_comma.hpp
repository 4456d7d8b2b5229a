// Switches the whole process to a German locale, whose decimal separator is a comma, making
// it with localedef when the machine has none. Numbers must read and print the same there.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

inline bool useDecimalCommaLocale() {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  std::string dir =
      std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/suite-locales";
  // Tests run in parallel: each makes the locale in a folder of its own and moves it into
  // place in one step, so that no test ever reads a half-made one. The C library remembers a
  // locale it failed to load, so none is asked for before it is there.
  if (!std::filesystem::exists(dir + "/de_DE.UTF-8/LC_NUMERIC")) {
    std::string own = dir + ".part." + std::to_string(::getpid());
    std::string make = "mkdir -p " + own + " " + dir + " && localedef -i de_DE -f UTF-8 " + own +
                       "/de_DE.UTF-8 >/dev/null 2>&1 && { mv -T " + own + "/de_DE.UTF-8 " + dir +
                       "/de_DE.UTF-8 2>/dev/null; rm -rf " + own + "; }";
    if (std::system(make.c_str()) != 0) return false;
  }
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

inline void useClassicLocale() {
  std::setlocale(LC_ALL, "C");
}

// Runs `check` once in the C locale and once in the decimal-comma locale.
template <class Check>
void inBothLocales(Check check) {
  useClassicLocale();
  check("C");
  ASSERT_TRUE(useDecimalCommaLocale()) << "no de_DE.UTF-8 locale could be made";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  check("de_DE.UTF-8");
  useClassicLocale();
}
