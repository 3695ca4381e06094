#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

// A command held in its text form, as the network brokers keep it in their lists and cycle
// messages: written between '<' and '>'. The first '>' ends the text when it is read back, so a
// text that contains one would arrive cut short with its rest taken for further input; such a
// text is refused and the holder stays empty (an empty text rebuilds no command).
class NORVELT_API CBefehlAlsText
{
public:
  CBefehlAlsText() = default;
  CBefehlAlsText(const std::string & text);
  CBefehlAlsText(const CBefehlAlsText &) = default;
  CBefehlAlsText & operator=(const CBefehlAlsText &) = default;
  virtual ~CBefehlAlsText() = default;

  const std::string & getText() const { return mText; }
  // False (and the text left unchanged) for a text that contains the end mark.
  bool setText(const std::string & text);

  static constexpr char mcAnfang = '<';
  static constexpr char mcEnde = '>';

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CBefehlAlsText & befehl);
  std::string mText;
};

NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBefehlAlsText & befehl);
// Takes the opening character, then everything up to the first '>' with white space kept. Input
// that ends before the '>' leaves the text empty and the stream failed. An entry that does not
// open with '<' is read up to its '>' as well, logged, and left empty with the stream good, so
// the entries after it still read.
NORVELT_API std::istream & operator>>(std::istream & ein, CBefehlAlsText & befehl);
