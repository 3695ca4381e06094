#pragma once

#include "gui/framework/views/CTView.h"

#include <cstdint>
#include <functional>
#include <string>

class CRechteck;
class CTextFeld;

// The base of the status bar's small text displays (money, buildings, guests, staff, victory
// standing): a plain view on its pixel rectangle. A display follows its simulation events and
// rewrites its one text field; drawing and layout stay those of the view. A display given a click
// action takes the left click on it and opens the window its counter belongs to.
class AStatusLeisteAnzeiger : public CTView
{
public:
  ~AStatusLeisteAnzeiger() override = default;

  // What a left click on the display does; an empty action leaves the mouse to what lies beneath.
  void setBeiKlick(std::function<void()> aktion) { mBeiKlick = std::move(aktion); }
  bool nimmtKlick() const { return static_cast<bool>(mBeiKlick); }
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
  void verarbeiteMausEingabe(CMausZustand * maus) override;

protected:
  explicit AStatusLeisteAnzeiger(const CRechteck & rechteck);

  // A text field at the layout key, in percent of this display, added as a child; its text is as
  // tall as the field divided by `teiler` (at least 1).
  void erstelleTextAnzeigeObjekt(CTextFeld ** ziel, const std::string & schluessel, const std::wstring & text,
                                 std::uint32_t format, std::uint32_t textFarbe, int teiler);

private:
  std::function<void()> mBeiKlick;
};
