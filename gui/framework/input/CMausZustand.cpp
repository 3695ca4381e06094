/*
 * Holds one mouse state and keeps its two view pointers from outliving their views. Each
 * constructor goes through verbinde(), which hooks the object into the factory's view-destroyed
 * event; wennViewZerstoertWird() then clears matching pointers, and the destructor unhooks.
 * Modifier queries are passed to the keyboard handler at the moment of the call. The stream
 * operators turn pixels into fractions of the screen and back, so a recording can be replayed at
 * another resolution.
 */
#include "gui/framework/input/CMausZustand.h"

#include "foundation/CHelfer.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "gui/framework/surfaces/CGUIFabrik.h"

#include <istream>
#include <ostream>

CMausZustand::CMausZustand() { verbinde(); }

CMausZustand::CMausZustand(ITastaturVerarbeiter * tastatur) : mpTastatur(tastatur) { verbinde(); }

// The connection is left out of the copy because its handler is bound to the source's address;
// verbinde() gives the new object its own.
CMausZustand::CMausZustand(const CMausZustand & vorlage)
  : KTasten(vorlage), AGUIFabrikKlient(vorlage), mLinks(vorlage.mLinks), mMitte(vorlage.mMitte),
    mRechts(vorlage.mRechts), mLinksGeaendert(vorlage.mLinksGeaendert), mMitteGeaendert(vorlage.mMitteGeaendert),
    mRechtsGeaendert(vorlage.mRechtsGeaendert), mLinkerDoppelKlick(vorlage.mLinkerDoppelKlick), mX(vorlage.mX),
    mY(vorlage.mY), mRad(vorlage.mRad), mZeigerImFenster(vorlage.mZeigerImFenster), mRelativ(vorlage.mRelativ),
    mpViewDieEingabeHat(vorlage.mpViewDieEingabeHat), mpViewLetzterKlick(vorlage.mpViewLetzterKlick), mpTastatur(vorlage.mpTastatur)
{
  verbinde();
}

CMausZustand & CMausZustand::operator=(const CMausZustand & vorlage)
{
  // The connection is not assigned: this object keeps the one it was built with, and it already
  // covers the pointers taken over here.
  if (this == &vorlage)
    return *this;
  mLinks = vorlage.mLinks;
  mMitte = vorlage.mMitte;
  mRechts = vorlage.mRechts;
  mLinksGeaendert = vorlage.mLinksGeaendert;
  mMitteGeaendert = vorlage.mMitteGeaendert;
  mRechtsGeaendert = vorlage.mRechtsGeaendert;
  mLinkerDoppelKlick = vorlage.mLinkerDoppelKlick;
  mX = vorlage.mX;
  mY = vorlage.mY;
  mRad = vorlage.mRad;
  mZeigerImFenster = vorlage.mZeigerImFenster;
  mRelativ = vorlage.mRelativ;
  mpViewDieEingabeHat = vorlage.mpViewDieEingabeHat;
  mpViewLetzterKlick = vorlage.mpViewLetzterKlick;
  mpTastatur = vorlage.mpTastatur;
  return *this;
}

CMausZustand::~CMausZustand()
{
  // The event belongs to the factory, so there is nothing to sign off from once the factory is
  // gone.
  if (mpZerstoerungsVerbindung && existiertGUIFabrik())
    getGUIFabrik().getEreignisViewZerstoerung().abmelden(mpZerstoerungsVerbindung.get());
}

void CMausZustand::verbinde()
{
  // Without a GUI factory no view can announce its end; a state made then keeps no connection.
  if (!existiertGUIFabrik())
    return;
  // The event is handed a raw pointer, so this object must own the handler until the destructor
  // signs it off.
  mpZerstoerungsVerbindung =
    std::make_unique<CEreignisBehandler1<CMausZustand, IView *>>(this, &CMausZustand::wennViewZerstoertWird);
  getGUIFabrik().getEreignisViewZerstoerung().anmelden(mpZerstoerungsVerbindung.get());
}

void CMausZustand::wennViewZerstoertWird(IView * view)
{
  // Both pointers are checked separately, since one view can be input holder and last clicked at
  // once.
  if (mpViewDieEingabeHat == view)
    mpViewDieEingabeHat = nullptr;
  if (mpViewLetzterKlick == view)
    mpViewLetzterKlick = nullptr;
}

bool CMausZustand::istSTRGGedrueckt() const
{
  // Ctrl together with Shift has a logical code of its own, so both codes count as Ctrl.
  return mpTastatur != nullptr &&
         (mpTastatur->istTasteGedrueckt(mcTC_Strg) || mpTastatur->istTasteGedrueckt(mcTC_ShiftStrg));
}

bool CMausZustand::istSHIFTGedrueckt() const
{
  return mpTastatur != nullptr &&
         (mpTastatur->istTasteGedrueckt(mcTC_Shift) || mpTastatur->istTasteGedrueckt(mcTC_ShiftStrg) ||
          mpTastatur->istTasteGedrueckt(mcTC_ShiftAlt));
}

bool CMausZustand::istALTGedrueckt() const
{
  return mpTastatur != nullptr &&
         (mpTastatur->istTasteGedrueckt(mcTC_Alt) || mpTastatur->istTasteGedrueckt(mcTC_ShiftAlt));
}

void CMausZustand::reset()
{
  mLinksGeaendert = false;
  mMitteGeaendert = false;
  mRechtsGeaendert = false;
}

namespace
{
// A resolution of zero yields 0 instead of a division by zero.
float mausAnteil(int pixel, int gesamt) { return gesamt > 0 ? static_cast<float>(pixel) / static_cast<float>(gesamt) : 0.0f; }

int mausPixel(float anteil, int gesamt)
{
  // The half rounds to the nearest pixel before the cast truncates: y 200 of 600 is written as
  // 0.333333, which gives 199.9998 and would otherwise come back as 199.
  return static_cast<int>(static_cast<float>(gesamt) * anteil + 0.5f);
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CMausZustand & zustand)
{
  speicher(aus, zustand.mLinks);
  speicher(aus, zustand.mMitte);
  speicher(aus, zustand.mRechts);
  speicher(aus, zustand.mLinksGeaendert);
  speicher(aus, zustand.mMitteGeaendert);
  speicher(aus, zustand.mRechtsGeaendert);
  speicher(aus, zustand.mLinkerDoppelKlick);
  const int breite = CHelfer::getBildschirmAufloesungX();
  const int hoehe = CHelfer::getBildschirmAufloesungY();
  aus << mausAnteil(zustand.mX, breite) << ' ' << mausAnteil(zustand.mY, hoehe) << ' ' << zustand.mRad << ' '
      << mausAnteil(zustand.mRelativ.getX(), breite) << ' ' << mausAnteil(zustand.mRelativ.getY(), hoehe) << ' ';
  return aus;
}

// Items must be read in exactly the order operator<< writes them.
std::istream & operator>>(std::istream & ein, CMausZustand & zustand)
{
  lade(ein, zustand.mLinks);
  lade(ein, zustand.mMitte);
  lade(ein, zustand.mRechts);
  lade(ein, zustand.mLinksGeaendert);
  lade(ein, zustand.mMitteGeaendert);
  lade(ein, zustand.mRechtsGeaendert);
  lade(ein, zustand.mLinkerDoppelKlick);
  float x = 0.0f;
  float y = 0.0f;
  float relX = 0.0f;
  float relY = 0.0f;
  std::int32_t rad = 0;
  // Reading into locals first means a failed read leaves position, wheel and input holder as they
  // were; the flags above have been read by then.
  if (!(ein >> x >> y >> rad >> relX >> relY))
    return ein;
  const int breite = CHelfer::getBildschirmAufloesungX();
  const int hoehe = CHelfer::getBildschirmAufloesungY();
  zustand.mX = mausPixel(x, breite);
  zustand.mY = mausPixel(y, hoehe);
  zustand.mRad = rad;
  zustand.mRelativ = CIntvector2D(mausPixel(relX, breite), mausPixel(relY, hoehe));
  zustand.mpViewDieEingabeHat = nullptr;
  return ein;
}
