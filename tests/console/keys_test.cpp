/*
 * Checks how terminal bytes become keys and how a line editor reacts to keys. The decoder tests
 * feed a fresh KeyDecoder one byte at a time, gather whatever each feed returns and flush at the
 * end, then compare the whole key list. The editor tests skip the decoder and hand keys straight
 * to a LineEditor.
 */
#include "console/input/keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// With flush false, a trailing Esc that the decoder still holds is missing from the result,
// because the decoder dies with this call.
std::vector<Key> decode(std::string_view bytes, bool flush = true) {
  KeyDecoder d;
  std::vector<Key> keys;
  for (char c : bytes)
    for (const Key& k : d.feed(static_cast<unsigned char>(c))) keys.push_back(k);
  if (flush)
    for (const Key& k : d.flush()) keys.push_back(k);
  return keys;
}

const Key enter{Key::Enter}, other{Key::Other}, esc{Key::Escape}, backspace{Key::Backspace};
Key ch(char32_t c) {
  return Key::character(c);
}

TEST(KeyDecoder, BytesToKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
  };
  // The four bytes LF CR CR LF make three keys, since an LF right after a CR belongs to it. A
  // UTF-8 lead byte without its continuation becomes one Other, and the z after it still counts.
  const Case cases[] = {
      {"letters", "y1", {ch('y'), ch('1')}},
      {"enter as LF, CR and CR LF", "\n\r\r\n", {enter, enter, enter}},
      {"backspace and delete", "\x08\x7f", {backspace, backspace}},
      {"arrow keys", "\x1b[A\x1b[D", {other, other}},
      {"function keys", "\x1bOP\x1b[15~", {other, other}},
      {"sequence with parameters", "\x1b[1;5C", {other}},
      {"lone Esc at the end", "\x1b", {esc}},
      {"Esc Esc", "\x1b\x1b", {esc, esc}},
      {"Alt with a key", "\x1bx", {other}},
      {"UTF-8", "\xc2\xb5\xce\xa9", {ch(U'µ'), ch(U'Ω')}},
      {"broken UTF-8", "\xc2z", {other, ch('z')}},
      {"overlong UTF-8", "\xc0\x80", {other}},
      {"control characters", "\x01\t", {other, other}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

// Sequences the terminal's description names are one key each, even where they do not end
// as the usual shape would have it; everything else decodes as before.
TEST(KeyDecoder, TheTerminalsOwnSequencesAreOneKeyEach) {
  const std::pair<std::string, std::vector<Key>> cases[] = {
      {"\x1b[[A\x1b[[E", {other, other}},  // the Linux console's F1 and F5
      {"\x1b[[Ax", {other, ch('x')}},
      {"\x1b[[Z", {other}},  // not one of its keys: still no letter
      {"\x1b[[\x01", {other, other}},
      {"\x1b[A\x1bOP\x1b[1;5C", {other, other, other}},
      {"\x1b[[", {other}},  // cut short
  };
  for (const auto& [bytes, keys] : cases) {
    KeyDecoder d;
    // The rows with [[Z and [[ plus 0x01 are left out of this list on purpose of contrast: they
    // show how an unregistered ending decodes.
    for (const char* sequence : {"\x1b[[A", "\x1b[[B", "\x1b[[E", "\x1b[A", "\x1bOP", "\x7f"})
      d.addSequence(sequence);
    std::vector<Key> got;
    for (char c : bytes)
      for (const Key& k : d.feed(static_cast<unsigned char>(c))) got.push_back(k);
    for (const Key& k : d.flush()) got.push_back(k);
    EXPECT_EQ(got, keys) << bytes.substr(1);
  }
}

TEST(KeyDecoder, AnEscapeWaitsForTimeOrTheNextByte) {
  KeyDecoder d;
  // Nothing comes out yet, as an Esc may begin a sequence; pending reports that, and flush settles
  // it as a plain Esc.
  EXPECT_TRUE(d.feed(0x1b).empty());
  EXPECT_TRUE(d.pending());
  EXPECT_EQ(d.flush(), std::vector<Key>{esc});
  EXPECT_FALSE(d.pending());
}

TEST(LineEditor, EditsWithinItsLimit) {
  LineEditor e(3);
  EXPECT_EQ(e.handle(ch('a')), LineEditor::Result::Inserted);
  e.handle(ch('b'));
  e.handle(ch('c'));
  EXPECT_EQ(e.handle(ch('d')), LineEditor::Result::Ignored);
  EXPECT_EQ(e.text(), U"abc");
  EXPECT_EQ(e.handle(backspace), LineEditor::Result::Erased);
  // Counts what the last key removed: one for the backspace, then two when Esc clears the
  // remaining "ab".
  EXPECT_EQ(e.erased(), 1u);
  EXPECT_EQ(e.handle(other), LineEditor::Result::Ignored);
  EXPECT_EQ(e.handle(esc), LineEditor::Result::Erased);
  EXPECT_EQ(e.erased(), 2u);
  EXPECT_EQ(e.text(), U"");
  EXPECT_EQ(e.handle(backspace), LineEditor::Result::Ignored);
  EXPECT_EQ(e.handle(enter), LineEditor::Result::Done);
}

TEST(LineEditor, EscapeCanBeJustAnotherKey) {
  LineEditor e(10, false);
  e.handle(ch('a'));
  EXPECT_EQ(e.handle(esc), LineEditor::Result::Ignored);
  EXPECT_EQ(e.text(), U"a");
}

}  // namespace
}  // namespace console
