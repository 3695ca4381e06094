#include "gui/drawing/AStrassenZeichner.h"

#include "foundation/CIntvector2D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <algorithm>

AStrassenZeichner::AStrassenZeichner()
{
  if (!existiertSimulation())
    return;
  mpMap = getSimulation().getMapConst();
}

AStrassenZeichner::~AStrassenZeichner()
{
  leereTeilListen();
  leereGesamtListen();
}

unsigned int AStrassenZeichner::getVariante(const CMapIterator & it) const
{
  const unsigned int art = getArt(it.getElement());
  if (art >= mGesamtListen.size() || mGesamtListen[art].empty())
    return 0;
  const CKoordinate k = it.getKoordinate();
  const auto summe = static_cast<unsigned int>(k.getSpalte() + k.getZeile());
  return summe % static_cast<unsigned int>(mGesamtListen[art].size());
}

SKnotenIndizes * AStrassenZeichner::listeFuer(TListen & tabelle, const CMapIterator & it) const
{
  const unsigned int art = getArt(it.getElement());
  if (art >= tabelle.size() || tabelle[art].empty())
    return nullptr;
  const unsigned int variante = getVariante(it);
  return variante < tabelle[art].size() ? &tabelle[art][variante] : nullptr;
}

void AStrassenZeichner::fuegeAnIndizesFuerEinFeld(SKnotenIndizes & liste, std::uint32_t i)
{
  for (std::uint32_t ecke = 1; ecke <= 4; ++ecke)
  {
    liste.fuegeHinzu(i);
    liste.fuegeHinzu(i + ecke);
    liste.fuegeHinzu(i + ecke % 4 + 1);
  }
}

void AStrassenZeichner::leereListen(TListen & tabelle)
{
  for (std::vector<SKnotenIndizes> & art : tabelle)
    for (SKnotenIndizes & liste : art)
      if (liste.mAnzahl > 0)
        liste.gibFrei();
}

void AStrassenZeichner::initialisiereGesamtListen()
{
  const CStrassenTexturSatz * satz = getTexturen();
  const unsigned int arten = satz != nullptr ? satz->getAnzahlArten() : 0;
  mGesamtListen.resize(arten);
  for (unsigned int art = 0; art < arten; ++art)
  {
    mGesamtListen[art].resize(satz->getAnzahlVarianten(art));
    for (SKnotenIndizes & liste : mGesamtListen[art])
      liste.mAnzahl = 0;
  }
  if (mpMap == nullptr)
    return;
  // Counting first, so that every list gets exactly its room and appending never overruns it.
  std::vector<std::vector<std::uint32_t>> zaehler(arten);
  for (unsigned int art = 0; art < arten; ++art)
    zaehler[art].assign(mGesamtListen[art].size(), 0);
  CMapIterator it = mpMap->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (!istFeldZuZeichnen(it.getElement()))
      continue;
    const unsigned int art = getArt(it.getElement());
    if (art < arten && !zaehler[art].empty())
      zaehler[art][getVariante(it)] += 12;
  }
  for (unsigned int art = 0; art < arten; ++art)
    for (std::size_t variante = 0; variante < zaehler[art].size(); ++variante)
      mGesamtListen[art][variante].reserviere(zaehler[art][variante]);
}

void AStrassenZeichner::berechneGesamtListen()
{
  if (mpMap == nullptr)
    return;
  std::uint32_t basis = 0;
  CMapIterator it = mpMap->getIterator();
  // Every field has its five vertices in the mesh, drawn or not.
  for (it.Anfang(); !it.istFertig(); it.Weiter(), basis += 5)
  {
    if (!istFeldZuZeichnen(it.getElement()))
      continue;
    if (SKnotenIndizes * liste = listeFuer(mGesamtListen, it))
      fuegeAnIndizesFuerEinFeld(*liste, basis);
  }
}

void AStrassenZeichner::initialisiereTeilListen()
{
  const CStrassenTexturSatz * satz = getTexturen();
  const unsigned int arten = satz != nullptr ? satz->getAnzahlArten() : 0;
  mTeilListen.resize(arten);
  for (unsigned int art = 0; art < arten; ++art)
  {
    mTeilListen[art].resize(satz->getAnzahlVarianten(art));
    for (SKnotenIndizes & liste : mTeilListen[art])
      liste.mAnzahl = 0;
  }
}

void AStrassenZeichner::berechneTeilListen()
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  const CRechteck & ausschnitt = getMapAusschnitt();
  const std::size_t arten = std::min(mGesamtListen.size(), mTeilListen.size());
  std::vector<std::uint32_t> gesammelt;
  for (std::size_t art = 0; art < arten; ++art)
    for (std::size_t variante = 0; variante < std::min(mGesamtListen[art].size(), mTeilListen[art].size());
         ++variante)
    {
      const SKnotenIndizes & gesamt = mGesamtListen[art][variante];
      // Sized from the whole-map list, so a large section never overruns the collection.
      gesammelt.clear();
      for (std::uint32_t i = 0; netz != nullptr && gesamt.mpIndizes && i + 12 <= gesamt.mAnzahl; i += 12)
      {
        const CKoordinate k = netz->Index2Koordinate(gesamt.mpIndizes[i]);
        if (ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
          gesammelt.insert(gesammelt.end(), gesamt.mpIndizes.get() + i, gesamt.mpIndizes.get() + i + 12);
      }
      SKnotenIndizes & teil = mTeilListen[art][variante];
      teil.reserviere(static_cast<std::uint32_t>(gesammelt.size()));
      for (std::uint32_t index : gesammelt)
        teil.fuegeHinzu(index);
    }
}

void AStrassenZeichner::malen()
{
  if (mNeuBerechnen)
  {
    if (mVerzoegerung >= 0)
      --mVerzoegerung;
    else
    {
      leereGesamtListen();
      leereTeilListen();
      initialisiereGesamtListen();
      initialisiereTeilListen();
      berechneGesamtListen();
      berechneTeilListen();
      mNeuBerechnen = false;
    }
  }
  schalteFelderLichtEin();
  setzeEinheitsWeltMatrix();
  for (unsigned int art = 0; art < mTeilListen.size(); ++art)
    malenArt(art);
}

void AStrassenZeichner::malenArt(unsigned int art)
{
  setzeRenderZustaendeBeleuchtet();
  const CStrassenTexturSatz * satz = getTexturen();
  for (unsigned int variante = 0; variante < mTeilListen[art].size(); ++variante)
  {
    const SKnotenIndizes & liste = mTeilListen[art][variante];
    if (liste.mAnzahl == 0)
      continue;
    if (mpDevice != nullptr && satz != nullptr)
      mpDevice->SetTexture(0, satz->getTextur(art, variante));
    malenKnotenIndizes(liste);
  }
}

void AStrassenZeichner::malenKnotenIndizes(const SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  // One draw call for the whole list.
  if (mpDevice != nullptr && netz != nullptr)
    netz->malen(*mpDevice, liste, liste.mAnzahl);
}

void AStrassenZeichner::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  if (mNeuBerechnen)
    return;
  mVerzoegerung = ++msVerzoegerungsZaehler;
  for (const CMapVeraenderung & veraenderung : veraenderungen)
    pruefeVeraenderung(veraenderung.mIterator, veraenderung.mFeldVorher);
}

void AStrassenZeichner::pruefeVeraenderung(const CMapIterator & it, const CFeldErweitert & feld)
{
  if (!hatSichGeaendert(it.getElement(), &feld))
    return;
  mNeuBerechnen = true;
  const CKoordinate k = it.getKoordinate();
  if (mVerzoegerung >= 0 && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
    mVerzoegerung = -1;
}
