#pragma once

#include "foundation/CIntvector2D.h"
#include "foundation/KDarstellung.h"
#include "gui/framework/views/CTView.h"
#include "platform/windows/Rechteck.h"

#include <cstdint>
#include <string>

class CRechteck;

// A leaf view that shows one text in its rectangle over an optional background colour. The graphics
// engine lays the text out (alignment, word wrap, clipping) by the DrawText flags of the text format;
// the field only hands it text, colour, size and flags. It takes no mouse input, so the mouse reaches
// the view beneath it. Setters never redraw: the next drawing pass shows the change.
class PAVRIN_API CTextFeld : public CTView, public KDarstellung
{
public:
  // The text size starts at three quarters of the rectangle's height, the format at word wrap (16).
  CTextFeld(const CRechteck & rechteck, std::uint32_t textFarbe, std::uint32_t hintergrundFarbe);
  ~CTextFeld() override;

  virtual void setText(const std::wstring & text);
  std::wstring & getText() { return mText; }

  void setTextFarbe(std::uint32_t farbe) { mTextFarbe = farbe; }
  std::uint32_t getTextFarbe() const { return mTextFarbe; }
  // Colours up to 0x01000000 draw no background.
  void setHintergrundFarbe(std::uint32_t farbe) { mHintergrundFarbe = farbe; }
  void setTextGroesse(std::uint32_t groesse) { mTextGroesse = groesse; }
  std::uint32_t getTextGroesse() const { return mTextGroesse; }
  // The size the text is written in: the size set, or for a text kept on one line (no word wrap)
  // that is wider than the field, as much smaller as it takes to fit, down to two thirds of it;
  // whatever is still too wide is cut at the field's edges. A wrapped text whose lines run below
  // the field is made as much smaller as it takes for all of them to fit, down to half the size.
  std::uint32_t getSchriftGroesse();
  void setTextFormat(std::uint32_t format) { mTextFormat = format; }
  std::uint32_t getTextFormat() const { return mTextFormat; }
  // Only an offset that moves the text's top above the field shifts it (up, cut at the field's top).
  void setVerschiebungDesTextes(const CIntvector2D & verschiebung) { mVerschiebung = verschiebung; }

  void zeigeDich() override;

  // The height the text takes when laid out in the field as it stands; 0 while the field is hidden.
  int getHoeheDesDargestelltenTextes();
  // The text's extent at the field's size without a width limit (lines break only at line breaks).
  RECT getTatsaechlicheTextAusmasse();

private:
  int zeigeText(std::uint32_t farbe);
  std::uint32_t passeUmbrochenenTextEin();
  // Remembers what the fitted size is found for: text, size, format and the field's extent.
  void merkeMessung();

  std::uint32_t mHintergrundFarbe;
  std::uint32_t mTextFarbe;
  std::wstring mText;
  std::uint32_t mTextGroesse;
  std::uint32_t mTextFormat = 16;
  // The fitted size, remembered for the text, size, format and width it was found for.
  std::wstring mGemessenerText;
  std::uint32_t mGemesseneGroesse = 0;
  std::uint32_t mGemessenesFormat = 0;
  int mGemesseneBreite = -1;
  int mGemesseneHoehe = -1;
  std::uint32_t mPassendeGroesse = 0;
  CIntvector2D mVerschiebung;
};

// A small text that rises 2 pixels per step, 29 times, then reports that it has finished; its owner
// steps it on its clock and removes it then. Opaque black on no background until the owner sets more.
// A text that must be read (a sentence, not an amount) first stands still for the steps given.
class PAVRIN_API CAufsteigenderText : public CTextFeld
{
public:
  explicit CAufsteigenderText(const CRechteck & rechteck, std::int32_t stehenBleiben = 0);

  // One step; false when the text has finished and its owner should remove it.
  virtual bool steigeAuf();

private:
  std::int32_t mStehendeSchritte; // steps still to stand before rising
  std::int32_t mVerbleibendeSchritte = 30;
};
