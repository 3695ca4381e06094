#pragma once

#include <string>

// The program's command line: where the data root is. Anything else is refused with a usage text.
class CStartParameter
{
public:
  CStartParameter(int argc, char ** argv);

  bool istGueltig() const { return mFehler.empty(); }
  const std::string & getFehler() const { return mFehler; }
  const std::string & getDatenWurzel() const { return mDatenWurzel; }

private:
  std::string mDatenWurzel;
  std::string mFehler;
};
