#pragma once

#include <string>

class CGrafik3D;
class IGrafikObjekt;

// What the program shows until its start screens exist: the start picture over its background,
// centred, with the game's title below it. It draws onto the back buffer and leaves presenting to
// the caller; it keeps its two pictures from the engine's pool for as long as it lives.
class CStartbild
{
public:
  CStartbild(CGrafik3D & grafik, std::wstring titel);
  ~CStartbild();
  CStartbild(const CStartbild &) = delete;
  CStartbild & operator=(const CStartbild &) = delete;

  void zeichne();

private:
  CGrafik3D & mGrafik;
  std::wstring mTitel;
  IGrafikObjekt & mHintergrund; // stretched over the whole screen
  IGrafikObjekt & mBild;
};
