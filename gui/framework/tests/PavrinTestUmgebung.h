#pragma once

// Test-only: a drawing engine that records what the views ask of it, and the module object of the
// user interface on a throw-away data root that draws through it.

#include "foundation/CDateiName.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafikObjekt.h"
#include "graphics/CTestGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/CGlobal.h"
#include "gui/framework/views/CPavrinManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One call the engine received.
struct SZeichenAufruf
{
  enum class EArt
  {
    Malen,
    MalenSkaliert,
    Text,
    KopieAufBackbuffer,
    Recycle,
    Fuellen // only with CAufzeichnendeGrafik::fuellungenAufzeichnen
  };
  EArt art = EArt::Malen;
  const IGrafikObjekt * ziel = nullptr;
  const IGrafikObjekt * quelle = nullptr;
  float x = 0.0f;
  float y = 0.0f;
  CRechteck klipp;
  CFloatVektor2D skalierung{1.0f, 1.0f};
  std::uint32_t farbe = 0;
  std::wstring text;
};

// The window-less engine, with every drawing call written down. Its screen is 800 by 600.
class CAufzeichnendeGrafik : public CTestGrafik
{
public:
  CAufzeichnendeGrafik() : CTestGrafik(800, 600, 32) {}

  void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck *,
             const CRechteck * klipp, std::uint32_t farbe) override
  {
    merke(SZeichenAufruf::EArt::Malen, &ziel, &quelle, static_cast<float>(x), static_cast<float>(y), klipp,
          CFloatVektor2D(1.0f, 1.0f), farbe);
  }
  void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y, const CRechteck *,
                     const CRechteck * klipp, float sx, float sy, std::uint32_t farbe) override
  {
    merke(SZeichenAufruf::EArt::MalenSkaliert, &ziel, &quelle, x, y, klipp, CFloatVektor2D(sx, sy), farbe);
  }
  int textOut(IGrafikObjekt & ziel, std::wstring text, const CIntvector2D & position, std::uint32_t farbe,
              const CRechteck * klipp, std::uint32_t, std::uint32_t groesse) override
  {
    merke(SZeichenAufruf::EArt::Text, &ziel, nullptr, static_cast<float>(position.getX()),
          static_cast<float>(position.getY()), klipp, CFloatVektor2D(1.0f, 1.0f), farbe);
    aufrufe.back().text = text;
    return static_cast<int>(groesse);
  }
  void kopiereGrafikAufBackbuffer(const IGrafikObjekt & quelle, const CRechteck & ziel) override
  {
    merke(SZeichenAufruf::EArt::KopieAufBackbuffer, nullptr, &quelle, static_cast<float>(ziel.getPositionX()),
          static_cast<float>(ziel.getPositionY()), &ziel, CFloatVektor2D(1.0f, 1.0f), 0);
  }
  void recycleGrafikObjekt(IGrafikObjekt * objekt) override
  {
    merke(SZeichenAufruf::EArt::Recycle, objekt, nullptr, 0.0f, 0.0f, nullptr, CFloatVektor2D(1.0f, 1.0f), 0);
  }
  // Pictures from files have the size the test gave their name, else none.
  IGrafikObjekt & produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override
  {
    IGrafikObjekt & objekt = CTestGrafik::produziereGrafikObjektAusDatei(name, farbe, maske, ausschnitt);
    geladeneDateien.push_back(name);
    if (const auto groesse = dateiGroessen.find(name); groesse != dateiGroessen.end() && !ausschnitt)
      objekt.setAusschnitt(CRechteck(0, 0, groesse->second.getX(), groesse->second.getY()));
    return objekt;
  }
  IGrafikObjekt & produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override
  {
    return produziereGrafikObjektAusDatei(name.getName(), farbe, maske, ausschnitt);
  }
  // With fuellungenAufzeichnen set, surfaces made from now on write their fills down too.
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override
  {
    if (!fuellungenAufzeichnen)
      return CTestGrafik::produziereGrafikObjektRGB(breite, hoehe, farbe, maske);
    mFuellBilder.push_back(std::make_unique<CFuellBild>(*this, breite, hoehe));
    return *mFuellBilder.back();
  }
  int getAufloesungX() const override { return aufloesung.getX(); }
  int getAufloesungY() const override { return aufloesung.getY(); }
  void refresh() override { ++anzahlRefresh; }

  CIntvector2D aufloesung{800, 600}; // the screen a test plays on

  std::vector<SZeichenAufruf> aufrufe;
  int anzahlRefresh = 0; // frames presented
  std::map<std::string, CIntvector2D> dateiGroessen;
  std::vector<std::string> geladeneDateien;
  bool fuellungenAufzeichnen = false;

  // How often the picture was given back.
  int anzahlRecycle(const IGrafikObjekt * objekt) const
  {
    int n = 0;
    for (const SZeichenAufruf & a : aufrufe)
      n += a.art == SZeichenAufruf::EArt::Recycle && a.ziel == objekt ? 1 : 0;
    return n;
  }
  std::vector<SZeichenAufruf> nur(SZeichenAufruf::EArt art) const
  {
    std::vector<SZeichenAufruf> auswahl;
    for (const SZeichenAufruf & a : aufrufe)
      if (a.art == art)
        auswahl.push_back(a);
    return auswahl;
  }

private:
  // A surface picture that reports its fills to the engine.
  class CFuellBild : public CGrafikObjekt
  {
  public:
    CFuellBild(CAufzeichnendeGrafik & grafik, int breite, int hoehe) : CGrafikObjekt(CDateiName()), mGrafik(grafik)
    {
      setGroesse(breite, hoehe);
      setAusschnitt(CRechteck(0, 0, breite, hoehe));
    }
    void fuelle(const CRechteck & rechteck, std::uint32_t farbe) override
    {
      mGrafik.merke(SZeichenAufruf::EArt::Fuellen, this, nullptr, static_cast<float>(rechteck.getPositionX()),
                    static_cast<float>(rechteck.getPositionY()), &rechteck, CFloatVektor2D(1.0f, 1.0f), farbe);
    }

  private:
    CAufzeichnendeGrafik & mGrafik;
  };

  std::vector<std::unique_ptr<CFuellBild>> mFuellBilder;

  void merke(SZeichenAufruf::EArt art, const IGrafikObjekt * ziel, const IGrafikObjekt * quelle, float x, float y,
             const CRechteck * klipp, CFloatVektor2D skalierung, std::uint32_t farbe)
  {
    SZeichenAufruf a;
    a.art = art;
    a.ziel = ziel;
    a.quelle = quelle;
    a.x = x;
    a.y = y;
    a.klipp = klipp ? *klipp : CRechteck(-1, -1, -1, -1);
    a.skalierung = skalierung;
    a.farbe = farbe;
    aufrufe.push_back(a);
  }
};

// A fresh data root with the path register, the module object on the recording engine, and the
// process-wide stores of the library cleared before and after.
class CPavrinTestUmgebung
{
public:
  explicit CPavrinTestUmgebung(const std::string & spinButtonDaten = "")
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                     "{\n%ConfigDir% = benutzer/config/\n%WeltDaten% = data/welt/\n%Grafiken% = grafik/\n}\n");
    if (!spinButtonDaten.empty())
      mWurzel.schreibe("benutzer/config/SpinButtonDaten.cfg", spinButtonDaten);
    zuruecksetzen();
    manager = std::make_unique<CPavrinManager>(&grafik);
  }
  ~CPavrinTestUmgebung()
  {
    manager.reset();
    zuruecksetzen();
  }
  CPavrinTestUmgebung(const CPavrinTestUmgebung &) = delete;
  CPavrinTestUmgebung & operator=(const CPavrinTestUmgebung &) = delete;

  const CTestDatenWurzel & wurzel() const { return mWurzel; }

  CAufzeichnendeGrafik grafik; // outlives the module object
  std::unique_ptr<CPavrinManager> manager;

private:
  static void zuruecksetzen()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
    CUebersetzer::reset();
    CRechteckeVerzeichnis::zuruecksetzen();
    CGlobal::reset();
  }

  CTestDatenWurzel mWurzel;
};

#include "foundation/CViewRechteck.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CTView.h"

#include <functional>

// A view that writes its name into a shared record when it is drawn or sees a keyboard state, can run
// a task from its keyboard hook, and draws a picture when it has one. It opens the protected parts of
// the base to the tests.
class CProtokollView : public CTView
{
public:
  CProtokollView(const std::string & name, const CRechteck & rechteck, std::vector<std::string> & protokoll)
    : CTView(CViewRechteck(rechteck, CIntvector2D(800, 600))), mName(name), mProtokoll(protokoll)
  {
  }
  void zeigeDich() override
  {
    mProtokoll.push_back(mName);
    if (fuellFarbe != 0)
      fuelle(fuellFarbe);
    if (bild != nullptr)
      malen(*bild, 0, 0, 0xFFFFFFFFu);
  }

  using CTView::fuelle;
  using CTView::getZeichenflaeche;
  using CTView::getZeichenflaechenStrategie;
  using CTView::malen;
  using CTView::textOut;

  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override
  {
    return durchsichtig || CTView::anDieserStelleDurchsichtig(stelle);
  }
  void eingabeIstWeg() override { mProtokoll.push_back("Weg " + mName); }

  IGrafikObjekt * bild = nullptr;
  bool durchsichtig = false;
  bool willExklusiv = false; // claims the keyboard in the exclusive walk
  std::uint32_t fuellFarbe = 0; // fills the view's clip rectangle first when not 0
  std::function<void()> beiTaste;
  int anzahlNeueZeichenflaechen = 0;

private:
  void verarbeiteTastaturEingabe(CTastaturZustand *) override
  {
    mProtokoll.push_back("Taste " + mName);
    if (beiTaste)
      beiTaste();
  }
  void ZeichenflaecheWurdeNeuFestgelegt() override { ++anzahlNeueZeichenflaechen; }
  void verarbeiteMausEingabe(CMausZustand * maus) override
  {
    mProtokoll.push_back("Maus " + mName + " " + std::to_string(maus->getRelativeMausPosition().getX()) + "," +
                         std::to_string(maus->getRelativeMausPosition().getY()));
  }
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand *) override { mProtokoll.push_back("Pfad " + mName); }
  void verarbeiteExklusiveTastaturEingabe(CTastaturZustand * tastatur) override
  {
    if (willExklusiv && tastatur != nullptr)
      tastatur->setTastaturSollExklusivGenutztWerden(this);
  }

  std::string mName;
  std::vector<std::string> & mProtokoll;
};

// Opens the protected logical key codes to the tests.
struct STastenBlick : KTasten
{
  static constexpr int A = mcTC_A, Z = mcTC_Z, a = mcTC_a, z = mcTC_z, null = mcTC_0, neun = mcTC_9;
  static constexpr int esc = mcTC_ESC, anzahl = mcTC_AnzahlTastencodes, zoomIn = mcTC_ZoomIn, zoomOut = mcTC_ZoomOut;
  static constexpr int matrix16 = mcTC_MenueMatrix1x6, matrix20 = mcTC_MenueMatrix2x0;
  static constexpr int strg = mcTC_Strg, shiftStrg = mcTC_ShiftStrg, shift = mcTC_Shift, alt = mcTC_Alt,
                       shiftAlt = mcTC_ShiftAlt, sofortBeenden = mcTC_SofortBeenden, enter = mcTC_Enter;
};

// A root view that writes its input hooks into a shared record under the name "W"; the pointer still
// follows the mouse.
class CProtokollHauptView : public AHauptView
{
public:
  explicit CProtokollHauptView(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void eingabeIstWeg() override { mProtokoll.push_back("Weg W"); }

private:
  void verarbeiteTastaturEingabe(CTastaturZustand *) override { mProtokoll.push_back("Taste W"); }
  void verarbeiteMausEingabe(CMausZustand * maus) override
  {
    mProtokoll.push_back("Maus W " + std::to_string(maus->getRelativeMausPosition().getX()) + "," +
                         std::to_string(maus->getRelativeMausPosition().getY()));
  }
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override
  {
    mProtokoll.push_back("Pfad W");
    AHauptView::verarbeiteMausEingabeUnabhaengigVonUnterviews(maus);
  }

  std::vector<std::string> & mProtokoll;
};
