#pragma once

// Finds the font file for a face name through fontconfig. Its alias rules give a Windows face the
// metric-compatible free font ("Arial" finds Liberation Sans); an unknown face gets fontconfig's
// nearest match, as Windows substitutes one too. Only a system without any font finds nothing.

#include <string>

struct SSchriftDatei
{
  std::string pfad;    // UTF-8 file name
  int index = 0;       // face inside the file
  std::string familie; // the family found, for the log
};

class CSchriftSuche
{
public:
  // `gesicht` is Windows-1252 text; empty asks for the default sans-serif face.
  static bool finde(const std::string & gesicht, bool fett, bool kursiv, SSchriftDatei & ergebnis);
};
