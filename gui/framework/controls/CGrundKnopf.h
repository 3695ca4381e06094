#pragma once

#include "foundation/KDarstellung.h"
#include "gui/framework/controls/KKnopf.h"
#include "gui/framework/views/CSkalierteGrafikView.h"

#include <cstdint>
#include <string>

class CRechteck;
class CTextFeld;
class CViewRechteck;
class IGrafikObjekt;

// What every button-like control shares: a normal picture (the picture view's own), a picture for the
// on state, the switch state, a greyed-out state, an optional highlight picture that replaces the whole
// appearance while it is set, captions as child views, the two keys that address it and the names of
// its two sounds. It takes no input itself: push buttons, toggle and radio switches decide when the
// state changes and what fires.
//
// A button without an on or highlight picture draws its normal picture in their place. The sounds are
// played only while a sound engine is registered (none in tests, headless runs or after a failed start).
class PAVRIN_API CGrundKnopf : public CSkalierteGrafikView, public KKnopf, public KDarstellung
{
public:
  // Loads both pictures; the button gives them back to the engine when it ends.
  CGrundKnopf(const CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste, bool maske);
  // The pictures stay the caller's.
  CGrundKnopf(const CViewRechteck & rechteck, IGrafikObjekt * normalBild, IGrafikObjekt * anBild, int taste);
  ~CGrundKnopf() override;

  void zeigeDich() override;

  virtual bool getSchaltZustand();
  virtual int wodurchAngesprochen();
  virtual int wodurchZweiteFunktionAngesprochen();
  // The field of the last fuegeTexteFeldZu, null before; invalid after the next call of it.
  virtual CTextFeld * getTextFeldZumAendern();
  // A caption field in pixels relative to the button, replacing (and destroying) the previous one.
  virtual void fuegeTexteFeldZu(CRechteck & rechteck, const std::wstring & text);
  // Changes the state and asks for a redraw; fires nothing here.
  virtual void setSchaltZustand(bool an);
  virtual void drueckenSound();
  virtual void loslassenSound();
  virtual void setWodurchAngesprochen(int taste);
  virtual void setWodurchZweiteFunktionAngesprochen(int taste);
  virtual void setDrueckenSoundName(std::string name);
  virtual void setLosLassenSoundName(std::string name);
  // The state without any event: bypasses the derived classes' setSchaltZustand.
  virtual void setGrundZustand(bool an);
  // Asks for no redraw.
  virtual void setGeHighLighted(bool an);
  // White text with a black shadow one pixel down and right, at a layout key relative to the button.
  virtual void fuegeSchattiertenTextZu(const std::wstring & text, std::string schluessel);
  // The text of the last shaded caption, for a label that follows the button's state; nothing
  // before the first.
  void setSchattiertenText(const std::wstring & text);
  std::wstring getSchattiertenText() const;
  // Gives back the highlight picture held before.
  virtual void fuegeHighLightGrafikZu(std::string bild);

  void setAusgegraut(bool ausgegraut);
  bool istAusgegraut() const { return mAusgegraut; }
  // A greyed button's picture: dark and half see-through, so that it cannot pass for one at rest
  // (only darkened, it read as a button in shadow).
  static constexpr std::uint32_t mcAusgegrautFarbe = 0x80606060u;
  bool istGeHighLighted() const { return mGeHighLighted; }
  void setSelektionsFarbe(std::uint32_t farbe) { mSelektionsFarbe = farbe; }
  // Replacing a picture never gives back the one replaced; both draw at once.
  void setGrafikObjektAn(IGrafikObjekt * grafik);
  void setGrafikObjektAus(IGrafikObjekt * grafik);

  IGrafikObjekt * getGrafikObjektAn() const { return mpAnGrafik; }
  IGrafikObjekt * getHighLightGrafik() const { return mpHighLightGrafik; }
  const std::string & getDrueckenSoundName() const { return mDrueckenSoundName; }
  const std::string & getLosLassenSoundName() const { return mLosLassenSoundName; }

private:
  // The picture drawn for the on state: the on picture, else the normal one.
  IGrafikObjekt & anGrafik();
  void maleNachHalbierungsRegel(IGrafikObjekt & grafik, std::uint32_t farbe);
  void setzeSkalierungNach(const IGrafikObjekt & grafik);

  bool mAnGrafikNachgereicht = false; // an on picture came later: drawn from its top-left quarter
  bool mSchaltZustand = false;
  bool mAusgegraut = false;
  IGrafikObjekt * mpAnGrafik; // may be null
  IGrafikObjekt * mpHighLightGrafik = nullptr; // always loaded by the button itself
  bool mGeHighLighted = false;
  std::string mDrueckenSoundName = "KnopfDruecken";
  std::string mLosLassenSoundName = "KnopfLoslassen";
  int mWodurchAngesprochen;
  int mWodurchZweiteFunktionAngesprochen = mcTC_NichtBelegt;
  std::uint32_t mSelektionsFarbe = mcHighlightFarbeBeiKnoepfenOhneExtraAnGrafik;
  bool mGrafikenSelbstGeladen;
  CTextFeld * mpTextFeld = nullptr; // a child view
  CTextFeld * mpSchattenText = nullptr; // child views of the last shaded caption
  CTextFeld * mpSchattierterText = nullptr;
};
