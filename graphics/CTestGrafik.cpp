/*
 * Stands in for a drawing engine where no device exists: drawing and mouse calls do nothing, and
 * measurements and resolution come back as zero. Only the making of pictures has an effect, and it
 * goes to the engine's own factory. Both file overloads end in the one taking a string, while the
 * surface calls pass straight through. The factory lives as long as the engine, so references
 * handed out must not outlive it.
 */
#include "graphics/CTestGrafik.h"

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "graphics/CTestGrafikObjektFabrik.h"
#include "graphics/IGrafikObjekt.h"

// The factory gets this engine while it is still being constructed, which works because the
// factory's constructor only stores the pointer.
CTestGrafik::CTestGrafik(int, int, int) : mpFabrik(std::make_unique<CTestGrafikObjektFabrik>(this)) {}

CTestGrafik::~CTestGrafik() = default;

void CTestGrafik::kopiereGrafikAufBackbuffer(const IGrafikObjekt &, const CRechteck &) {}

void CTestGrafik::malen(IGrafikObjekt &, const IGrafikObjekt &, int, int, std::uint32_t) {}

void CTestGrafik::malen(IGrafikObjekt &, const IGrafikObjekt &, int, int, const CRechteck *, const CRechteck *,
                        std::uint32_t)
{
}

void CTestGrafik::malenSkaliert(IGrafikObjekt &, const IGrafikObjekt &, float, float, const CRechteck *,
                                const CRechteck *, float, float, std::uint32_t)
{
}

void CTestGrafik::malenSkaliert(IGrafikObjekt &, const IGrafikObjekt &, float, float, float, float, std::uint32_t) {}

int CTestGrafik::textOut(IGrafikObjekt &, std::wstring, const CIntvector2D &, std::uint32_t, const CRechteck *,
                         std::uint32_t, std::uint32_t)
{
  return 0;
}

RECT CTestGrafik::getTextAusmasse(std::wstring, std::uint32_t) { return RECT{}; }

void CTestGrafik::refresh() {}

int CTestGrafik::getAufloesungX() const { return 0; }

int CTestGrafik::getAufloesungY() const { return 0; }

void CTestGrafik::setMausPosition(int, int) {}

void CTestGrafik::mausZeigerSichtbar(bool) {}

CGrafikObjektFabrik * CTestGrafik::getGrafikObjektFabrik() { return mpFabrik.get(); }

CTestGrafikObjektFabrik * CTestGrafik::getTestGrafikObjektFabrik() { return mpFabrik.get(); }

IGrafikObjekt & CTestGrafik::produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t, bool,
                                                            const CRechteck * ausschnitt)
{
  // Colour and mask are dropped here, since the factory ignores both.
  IGrafikObjekt * objekt = mpFabrik->erzeugeGrafikObjektAusDatei(name, 0, false);
  // Without a cut-out the picture keeps the one its own constructor gave it.
  if (ausschnitt)
    objekt->setAusschnitt(*ausschnitt);
  return *objekt;
}

IGrafikObjekt & CTestGrafik::produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                            const CRechteck * ausschnitt)
{
  return produziereGrafikObjektAusDatei(name.getName(), farbe, maske, ausschnitt);
}

IGrafikObjekt & CTestGrafik::produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  return mpFabrik->produziereGrafikObjektRGB(breite, hoehe, farbe, maske);
}

IGrafikObjekt & CTestGrafik::produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  return mpFabrik->produziereGrafikObjektARGB(breite, hoehe, farbe, maske);
}

// Since nothing is released, a loop of loading and giving back adds one more picture to the
// factory at each turn.
void CTestGrafik::recycleGrafikObjekt(IGrafikObjekt *) {}
