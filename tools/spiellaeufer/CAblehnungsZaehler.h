#pragma once

#include <cstdint>
#include <string>

// A command counts as refused when its text does not read or when carrying it out logs an error:
// the runner listens to the log while it hands a command over, and passes every line on as usual.
class CAblehnungsZaehler
{
public:
  CAblehnungsZaehler();
  CAblehnungsZaehler(const CAblehnungsZaehler &) = delete;
  CAblehnungsZaehler & operator=(const CAblehnungsZaehler &) = delete;
  ~CAblehnungsZaehler();

  void beginne()
  {
    mLauscht = true;
    mGrund.clear();
  }
  // The first error logged since beginne; empty when the command went through.
  std::string beende()
  {
    mLauscht = false;
    return mGrund;
  }

  // Staff the water sent back to their office (the game's info line for it), over the whole run.
  int getVomWasserZurueckgeschickt() const { return mVomWasserZurueck; }

private:
  int mVomWasserZurueck = 0;
  bool mLauscht = false;
  std::string mGrund;
};

struct SAblehnung
{
  int zeile;
  std::uint32_t schritt;
  std::string befehl; // the command's class name, the first word of its text
  std::string grund;
};
