/*
 * Turns drawing calls in a view's coordinates into engine calls on one picture. The setters change
 * the given clip G or the scroll offset, and aktualisiereKlipp then derives K and V through
 * virtual methods and fires the clip event. The drawing methods take their position from K and the
 * offset and their clipping from V, so they rely on that recomputation. A second event, fired on
 * destruction, lets windows on this surface let go of it.
 */
#include "gui/framework/surfaces/CZeichenflaeche.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/CPavrinManager.h"

// K and V start as plain copies of G, because virtual calls from a constructor would not reach a
// derived kind's calculation. A window is therefore not yet cut to its foreign surface.
CZeichenflaeche::CZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & grafikObjekt, const CRechteck & klipp,
                                 const CFloatVektor2D & skalierung)
  : mpPavrinManager(&manager), mpGrafikObjekt(&grafikObjekt), mZeichenflaechenKlipp(klipp), mKlippRechteck(klipp),
    mVerschobenesKlippRechteck(klipp), mSkalierung(skalierung)
{
}

// Both events still exist while this body runs, but the derived part is gone: a listener that asks
// istRealeZeichenflaeche() gets false even from a real surface.
CZeichenflaeche::~CZeichenflaeche() { mEreignisZerstoerung.feuern(); }

IGrafik * CZeichenflaeche::getGrafikEngine() const { return mpPavrinManager->getGrafikEngine(); }

void CZeichenflaeche::malen(const IGrafikObjekt & quelle, int x, int y, const CRechteck * quellRechteck,
                            std::uint32_t farbe)
{
  // With K at (50, 40) and a scroll offset of (0, -30), the point (0, 30) lands on picture pixel
  // (50, 40).
  const int zielX = x + mKlippRechteck.getPositionX() + mScrollVerschiebung.getX();
  const int zielY = y + mKlippRechteck.getPositionY() + mScrollVerschiebung.getY();
  // The comparison is exact on purpose of meaning: 0.999 on either axis takes the scaled path. The
  // target position itself is not multiplied by the scaling.
  if (mSkalierung.getX() == 1.0f && mSkalierung.getY() == 1.0f)
    getGrafikEngine()->malen(*mpGrafikObjekt, quelle, zielX, zielY, quellRechteck, &mVerschobenesKlippRechteck, farbe);
  else
    getGrafikEngine()->malenSkaliert(*mpGrafikObjekt, quelle, static_cast<float>(zielX), static_cast<float>(zielY),
                                     quellRechteck, &mVerschobenesKlippRechteck, mSkalierung.getX(),
                                     mSkalierung.getY(), farbe);
}

void CZeichenflaeche::malenSkaliert(const IGrafikObjekt & quelle, float x, float y, const CRechteck * quellRechteck,
                                    float skalierungX, float skalierungY, std::uint32_t farbe)
{
  // The sum is formed in float, so a fractional position such as 1.5 reaches the engine unrounded.
  const float zielX = static_cast<float>(mKlippRechteck.getPositionX()) + x + static_cast<float>(mScrollVerschiebung.getX());
  const float zielY = static_cast<float>(mKlippRechteck.getPositionY()) + y + static_cast<float>(mScrollVerschiebung.getY());
  getGrafikEngine()->malenSkaliert(*mpGrafikObjekt, quelle, zielX, zielY, quellRechteck, &mVerschobenesKlippRechteck,
                                   skalierungX, skalierungY, farbe);
}

int CZeichenflaeche::textOut(std::wstring & text, const CIntvector2D & position, std::uint32_t farbe,
                             std::uint32_t format, std::uint32_t groesse)
{
  // Text shares the origin and clipping of pictures, but the surface's scaling is not passed on.
  const CIntvector2D ziel = position + mKlippRechteck.getPosition() + mScrollVerschiebung;
  return getGrafikEngine()->textOut(*mpGrafikObjekt, text, ziel, farbe, &mVerschobenesKlippRechteck, format, groesse);
}

bool CZeichenflaeche::istNullZeichenflaeche() const { return false; }
bool CZeichenflaeche::istBackbufferZeichenflaeche() const { return false; }
bool CZeichenflaeche::istSkalierendeZeichenflaeche() const { return false; }
bool CZeichenflaeche::istRealeZeichenflaeche() const { return false; }
bool CZeichenflaeche::istVirtuelleZeichenflaeche() const { return false; }

const CIntvector2D & CZeichenflaeche::getScrollVerschiebungDerRealenZeichenFlaeche() const
{
  return mScrollVerschiebung;
}

void CZeichenflaeche::setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D &) {}

void CZeichenflaeche::berechneKlippRechteck() { mKlippRechteck = mZeichenflaechenKlipp; }

// The scroll offset does not move V here: drawing shifts while the visible area stays put.
void CZeichenflaeche::berechneVerschobenesKlippRechteck() { mVerschobenesKlippRechteck = mZeichenflaechenKlipp; }

void CZeichenflaeche::zeigeInfosZurRealenZeichenFlaeche() { schreibeInfos(*this, 0xFF000000u); }

void CZeichenflaeche::schreibeInfos(CZeichenflaeche & ziel, std::uint32_t farbe) const
{
  IGrafik * grafik = getGrafikEngine();
  const int breite = grafik->getAufloesungX();
  const int hoehe = grafik->getAufloesungY();
  // Percentages need a positive screen size as their base.
  if (breite <= 0 || hoehe <= 0)
    return;
  const CFloatRechteck prozent = PixelToProzent(mKlippRechteck, breite, hoehe);
  std::wstring text = CHelfer::string2wstring(Float2String(prozent.getLinks()) + " " + Float2String(prozent.getOben()) +
                                              " " + Float2String(prozent.getBreite()) + " " +
                                              Float2String(prozent.getHoehe()));
  // The numbers describe this surface, while the place, clipping and picture are those of `ziel`,
  // which may be another surface.
  ziel.textOut(text, CIntvector2D(0, 0), farbe, 0, 10);
}

void CZeichenflaeche::aktualisiereKlipp()
{
  // Both rectangles must be current before the event fires, because windows cut themselves to this
  // surface's K and V when they are told.
  berechneKlippRechteck();
  berechneVerschobenesKlippRechteck();
  if (!istNullZeichenflaeche())
    mEreignisKlippAenderung.feuern();
}

void CZeichenflaeche::setZeichenflaechenKlipp(const CRechteck & klipp)
{
  mZeichenflaechenKlipp = klipp;
  aktualisiereKlipp();
}

void CZeichenflaeche::setZeichenflaechenKlippGroesse(const CIntvector2D & groesse)
{
  // Only the size changes; the top-left corner of G stays.
  mZeichenflaechenKlipp.setGroesse(groesse);
  aktualisiereKlipp();
}

void CZeichenflaeche::setScrollVerschiebung(const CIntvector2D & verschiebung)
{
  mScrollVerschiebung = verschiebung;
  aktualisiereKlipp();
}

// For a window this is the foreign surface's picture, so pixels outside the window are cleared
// too.
void CZeichenflaeche::loesche() { mpGrafikObjekt->clear(); }

void CZeichenflaeche::kopiereAufBackbuffer(CRechteck & ziel)
{
  if (istRealeZeichenflaeche())
    getGrafikEngine()->kopiereGrafikAufBackbuffer(*mpGrafikObjekt, ziel);
}

void CZeichenflaeche::AnmeldenAnZerstoerung(CEreignisVerbindung0 * verbindung)
{
  mEreignisZerstoerung.anmelden(verbindung);
}

void CZeichenflaeche::AbmeldenVonZerstoerung(CEreignisVerbindung0 * verbindung)
{
  mEreignisZerstoerung.abmelden(verbindung);
}
