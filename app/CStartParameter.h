#pragma once

#include <string>

// The program's command line: where the data root is, and whether to draw one frame into a picture
// file and end (a check of what the program shows). Anything else is refused with a usage text.
class CStartParameter
{
public:
  CStartParameter(int argc, char ** argv);

  bool istGueltig() const { return mFehler.empty(); }
  const std::string & getFehler() const { return mFehler; }
  const std::string & getDatenWurzel() const { return mDatenWurzel; }
  // Absolute, so that it still names the same file after the program moved into its data root;
  // empty without the option.
  const std::string & getPruefbild() const { return mPruefbild; }

private:
  std::string mDatenWurzel;
  std::string mPruefbild;
  std::string mFehler;
};
