/*
 * Decodes bytes into keys and applies keys to the line being typed. feed() keeps its state between
 * calls: a plain byte gives its key at once, while Esc or a UTF-8 lead byte gives an empty list
 * until later bytes settle it. Sequences listed with addSequence() take precedence over the usual
 * shapes, and flush() settles what is still pending. LineEditor changes its text only at the end,
 * or clears it whole.
 */
#include "console/input/keys.hpp"

namespace console {

void KeyDecoder::addSequence(std::string_view sequence) {
  if (sequence.size() > 1 && sequence[0] == '\x1b') sequences_.emplace_back(sequence);
}

// As a prefix, only a strictly longer sequence counts, so a complete one is not its own beginning.
bool KeyDecoder::known(bool asPrefix) const {
  for (const std::string& s : sequences_)
    if (asPrefix ? s.size() > sequence_.size() && s.starts_with(sequence_) : s == sequence_)
      return true;
  return false;
}

// The key that a sequence ends in, unless a longer key of the terminal's goes on from here
// (the Linux console's F1 is Esc [ [ A, where "[" would end the usual kind).
std::vector<Key> KeyDecoder::endSequence() {
  if (known(true)) {
    state_ = State::Known;
    return {};
  }
  state_ = State::Ground;
  return {Key{Key::Other}};
}

std::vector<Key> KeyDecoder::feed(unsigned char byte) {
  // The mark lasts for one byte: CR LF is one Enter, CR LF LF is two.
  bool afterCr = afterCarriageReturn_;
  afterCarriageReturn_ = false;
  if (state_ == State::Escape || state_ == State::Csi || state_ == State::Ss3 ||
      state_ == State::Known) {
    sequence_ += static_cast<char>(byte);
    // An exact match wins at once, even if a longer listed sequence begins with it.
    if (known(false)) {
      state_ = State::Ground;
      return {Key{Key::Other}};
    }
  }
  switch (state_) {
    case State::Escape:
      if (byte == '[') {
        state_ = State::Csi;
      } else if (byte == 'O') {
        state_ = State::Ss3;
      } else if (byte == 0x1B) {
        // The second Esc may begin a sequence of its own, so the state stays Escape.
        sequence_ = "\x1b";
        return {Key{Key::Escape}};  // Esc Esc: the first was a lone Esc
      } else {
        return endSequence();  // Alt with a key: nothing to type
      }
      return {};
    case State::Csi:
      if (byte >= 0x40 && byte <= 0x7E) return endSequence();
      if (byte < 0x20 || byte > 0x7E) {  // not a sequence after all
        // The broken start gives no key, but this byte still counts: Esc [ CR gives Enter.
        state_ = State::Ground;
        return feed(byte);
      }
      return {};
    case State::Ss3: return endSequence();
    case State::Known:
      if (known(true)) return {};
      state_ = State::Ground;
      if (byte >= 0x40 && byte <= 0x7E) return {Key{Key::Other}};  // it ended here all the same
      {
        std::vector<Key> keys{Key{Key::Other}};
        for (const Key& k : feed(byte)) keys.push_back(k);
        return keys;
      }
    case State::Utf8:
      // The byte that breaks a character off is decoded in its own right: C3 41 gives Other, then
      // "A".
      if ((byte & 0xC0) != 0x80) {
        state_ = State::Ground;
        std::vector<Key> keys{Key{Key::Other}};
        for (const Key& k : feed(byte)) keys.push_back(k);
        return keys;
      }
      codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
      if (--utf8Left_ > 0) return {};
      state_ = State::Ground;
      if (codePoint_ < 0xA0 || (codePoint_ >= 0xD800 && codePoint_ <= 0xDFFF) ||
          codePoint_ > 0x10FFFF)
        return {Key{Key::Other}};  // overlong, control or not a character
      return {Key::character(codePoint_)};
    case State::Ground: break;
  }
  if (byte == '\r') {
    afterCarriageReturn_ = true;
    return {Key{Key::Enter}};
  }
  if (byte == '\n') return afterCr ? std::vector<Key>{} : std::vector<Key>{Key{Key::Enter}};
  if (byte == 0x7F || byte == 0x08) return {Key{Key::Backspace}};
  if (byte == 0x1B) {
    state_ = State::Escape;
    sequence_ = "\x1b";
    return {};
  }
  if (byte < 0x20) return {Key{Key::Other}};
  if (byte < 0x80) return {Key::character(byte)};
  // For C3 A9, extra is 1 and the mask 0x1F leaves 3; the next byte makes 3 * 64 + 0x29 = 0xE9. A
  // stray continuation byte fits no pattern and gives Other.
  int extra = (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : 0;
  if (extra == 0) return {Key{Key::Other}};
  state_ = State::Utf8;
  utf8Left_ = extra;
  codePoint_ = byte & (0x3F >> extra);
  return {};
}

std::vector<Key> KeyDecoder::flush() {
  // sequence_ and codePoint_ can stay as they are, since the next Esc or lead byte sets them anew.
  State was = state_;
  state_ = State::Ground;
  switch (was) {
    case State::Escape: return {Key{Key::Escape}};
    case State::Ground: return {};
    default: return {Key{Key::Other}};
  }
}

LineEditor::Result LineEditor::handle(const Key& key) {
  // The count belongs to the latest key only.
  erased_ = 0;
  switch (key.kind) {
    case Key::Enter: return Result::Done;
    case Key::Char:
      if (text_.size() >= limit_) return Result::Ignored;
      text_ += key.ch;
      return Result::Inserted;
    case Key::Backspace:
      if (text_.empty()) return Result::Ignored;
      text_.pop_back();
      erased_ = 1;
      return Result::Erased;
    case Key::Escape:
      if (!escapeClears_ || text_.empty()) return Result::Ignored;
      erased_ = text_.size();
      text_.clear();
      return Result::Erased;
    case Key::Other: return Result::Ignored;
  }
  return Result::Ignored;
}

}  // namespace console
