/*
 * Stands a sign on the fields with a player or map road. A change of fields only sets a flag; the
 * next drawing then refills the full position lists from the whole map and picks the visible ones
 * out of them. All four signs are made in the constructor, even without pictures, and the other
 * methods use them without a null check.
 */
#include "gui/drawing/CSchilderZeichner.h"

#include "foundation/CFloatVektor3D.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAufstellerMitPositionen.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/CTiefseeTexturSatz.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapPosition.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrasse.h"

CSchilderZeichner::CSchilderZeichner()
{
  erzeugeSchilder();
  // The simulation is handed a bare pointer to this handler, which this object owns, so the
  // destructor has to sign it off before the members are destroyed.
  mpFelderBehandler =
    std::make_unique<CEreignisBehandler1<CSchilderZeichner, const ISimulationExtern::TMapVeraenderungen &>>(
      this, &CSchilderZeichner::wennAenderungFelder);
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisAenderungFelder(mpFelderBehandler.get());
}

CSchilderZeichner::~CSchilderZeichner()
{
  // The simulation can be gone before this object, and then there is nothing left to sign off
  // from.
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpFelderBehandler.get());
}

void CSchilderZeichner::erzeugeSchilder()
{
  CStrassenTexturVerwaltung * verwaltung = getCursorWaehler();
  const CTiefseeTexturSatz * satz = verwaltung != nullptr ? verwaltung->getTiefseeTextur() : nullptr;
  // Pictures and signs are paired by index: 0 player road, 1 map road, 2 and 3 the same with a
  // footpath. Both arrays must keep this order. Without a texture set the pictures stay null.
  const IGrafikObjekt * bilder[4] = {nullptr, nullptr, nullptr, nullptr};
  if (satz != nullptr)
  {
    bilder[0] = satz->getSchildSpielerStrasse();
    bilder[1] = satz->getSchildKartenStrasse();
    bilder[2] = satz->getSchildSpielerStrasseMitFussweg();
    bilder[3] = satz->getSchildKartenStrasseMitFussweg();
  }
  std::unique_ptr<CAufstellerMitPositionen> * schilder[4] = {&mpSchildSpielerStrasse, &mpSchildKartenStrasse,
                                                             &mpSchildSpielerStrasseMitFussweg,
                                                             &mpSchildKartenStrasseMitFussweg};
  for (int i = 0; i < 4; ++i)
  {
    auto schild = std::make_unique<CAufstellerMitPositionen>(mcAufstellerArtMitDreieckBoden);
    schild->setGrafik(bilder[i]);
    // The sign's foot: the middle of a field-wide picture, one half field above its bottom edge.
    const float h = bilder[i] != nullptr ? static_cast<float>(bilder[i]->getOriginalAusschnitt().getHoehe()) : 0.0f;
    // A picture 200 high puts the foot at (75, 156); without a picture the height counts as 0 and
    // the foot lies at -44.
    schild->setReferenzPunkt(CFloatVektor2D(75.0f, h - 44.0f));
    schild->berechneKnoten(0.5f);
    *schilder[i] = std::move(schild);
  }
}

void CSchilderZeichner::leereGesamtListen()
{
  for (auto * schild : {mpSchildSpielerStrasse.get(), mpSchildKartenStrasse.get(), mpSchildSpielerStrasseMitFussweg.get(),
                        mpSchildKartenStrasseMitFussweg.get()})
    schild->entferneAllePositionen();
}

void CSchilderZeichner::leereTeilListen()
{
  for (auto * schild : {mpSchildSpielerStrasse.get(), mpSchildKartenStrasse.get(), mpSchildSpielerStrasseMitFussweg.get(),
                        mpSchildKartenStrasseMitFussweg.get()})
    schild->leereSichtbarePositionen();
}

void CSchilderZeichner::berechneTeilListen()
{
  for (auto * schild : {mpSchildSpielerStrasse.get(), mpSchildKartenStrasse.get(), mpSchildSpielerStrasseMitFussweg.get(),
                        mpSchildKartenStrasseMitFussweg.get()})
    schild->berechneSichtbarePositionen(getMapAusschnitt());
}

// Only adds positions and clears nothing, which is why malen() empties the lists first.
void CSchilderZeichner::berechneGesamtListen()
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr)
    return;
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const CStrasse & r = it.getElement()->getStrasseConst();
    const bool fussweg = r.istVonStrassenArt(mcSA_Fussweg);
    // The player road is asked first, so a field with both kinds gets a single sign. A field with
    // only a footpath matches neither branch and gets none.
    if (r.istVonStrassenArt(mcSA_SpielerStrasse))
      fuegeSchildHinzu(fussweg ? *mpSchildSpielerStrasseMitFussweg : *mpSchildSpielerStrasse, it);
    else if (r.istVonStrassenArt(mcSA_KartenStrasse))
      fuegeSchildHinzu(fussweg ? *mpSchildKartenStrasseMitFussweg : *mpSchildKartenStrasse, it);
  }
}

void CSchilderZeichner::fuegeSchildHinzu(CAufstellerMitPositionen & schild, const CMapIterator & it)
{
  // Fields are 75 units apart both ways: column 10, row 4 stands at x 750, y 300. The height is
  // the field's highest level, turned into scene units.
  CFloatVektor3D p(static_cast<float>(it.getAbsoluteSpalte()) * 75.0f, static_cast<float>(it.getAbsoluteZeile()) * 75.0f,
                   static_cast<float>(it.getMaxHoehe()) * mcRealeHoehenStufe);
  if (it.getElement()->getStrasseConst().istVonStrassenArt(mcSA_Fussweg))
    p = CFloatVektor3D(p.getX(), p.getY() + 80.0f * mcVerhaeltnisKameraVerschiebungZuHoehe, p.getZ() + 80.0f);
  CMapPosition position;
  position.setKoordinate(it.getKoordinate());
  position.setAbsolutePosition(p);
  schild.setzePosition(position);
}

void CSchilderZeichner::malen()
{
  // The order matters: the visible lists are chosen from the full ones, so those must be filled
  // first. The flag falls only after both are done.
  if (mNeuBerechnen)
  {
    leereGesamtListen();
    berechneGesamtListen();
    leereTeilListen();
    initialisiereTeilListen();
    berechneTeilListen();
    mNeuBerechnen = false;
  }
  setzeRenderZustaendeAlphaTest();
  for (auto * schild : {mpSchildSpielerStrasse.get(), mpSchildKartenStrasse.get(), mpSchildSpielerStrasseMitFussweg.get(),
                        mpSchildKartenStrasseMitFussweg.get()})
    malenAnPositionen(*schild);
}

void CSchilderZeichner::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  // A rebuild is already due and covers the whole map, so further changes need no look.
  if (mNeuBerechnen)
    return;
  for (const CMapVeraenderung & v : veraenderungen)
  {
    // The change carries the field as it was; its iterator leads to the field as it is now.
    const CStrasse & vorher = v.mFeldVorher.getStrasseConst();
    const CStrasse & jetzt = v.mIterator.getElement()->getStrasseConst();
    for (unsigned int art : {mcSA_SpielerStrasse, mcSA_KartenStrasse})
    {
      const bool war = vorher.istVonStrassenArt(art);
      const bool ist = jetzt.istVonStrassenArt(art);
      // True when the road came or went, or when it stayed but shows another piece. The pieces are
      // compared only if the road was there before and still is. One hit is enough, as the rebuild
      // does not work field by field.
      if (war != ist || (war && vorher.getStrassenStueck(art) != jetzt.getStrassenStueck(art)))
      {
        mNeuBerechnen = true;
        return;
      }
    }
  }
}
