/*
 * Makes plain CGrafikObjekt pictures that need no device. Each new picture goes through nimmAuf
 * before it is handed out, which puts it in the base class's care; callers get a pointer or
 * reference they must not delete.
 */
#include "graphics/CTestGrafikObjektFabrik.h"

#include "foundation/CDateiName.h"
#include "graphics/CGrafikObjekt.h"

CTestGrafikObjektFabrik::CTestGrafikObjektFabrik(CTestGrafik * besitzer) : mpBesitzer(besitzer) {}

CTestGrafikObjektFabrik::~CTestGrafikObjektFabrik() = default;

IGrafikObjekt * CTestGrafikObjektFabrik::erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t, bool)
{
  auto * objekt = new CGrafikObjekt(CDateiName(name));
  nimmAuf(objekt);
  return objekt;
}

IGrafikObjekt * CTestGrafikObjektFabrik::erzeugeKopie(IGrafikObjekt * vorlage)
{
  // A null template or another kind of picture fails the cast and gives null, with nothing listed.
  // A derived picture is copied as a plain CGrafikObjekt.
  auto * quelle = dynamic_cast<CGrafikObjekt *>(vorlage);
  if (quelle == nullptr)
    return nullptr;
  auto * objekt = new CGrafikObjekt(*quelle);
  nimmAuf(objekt);
  return objekt;
}

IGrafikObjekt & CTestGrafikObjektFabrik::produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe,
                                                                   bool maske)
{
  return produziereGrafikObjektARGB(breite, hoehe, farbe, maske);
}

IGrafikObjekt & CTestGrafikObjektFabrik::produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t, bool)
{
  auto * objekt = new CGrafikObjekt();
  objekt->setAusschnitt(CRechteck(0, 0, breite, hoehe));
  objekt->setGroesse(breite, hoehe);
  nimmAuf(objekt);
  return *objekt;
}

IGrafikObjekt * CTestGrafikObjektFabrik::getBackbufferGrafikObjekt() { return &getNullGrafikObjekt(); }
