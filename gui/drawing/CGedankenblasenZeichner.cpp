/*
 * Keeps one ready-made bubble per job and looks it up each frame for the guests recorded by the
 * advisors and entertainers. The pictures are loaded once in the constructor. In malen() both
 * records pass through the same routine, which drops expired entries and hands the others on to be
 * placed over their guest and drawn.
 */
#include "gui/drawing/CGedankenblasenZeichner.h"

#include "foundation/CIntvector2D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBerater.h"

#include <string>

CGedankenblasenZeichner::CGedankenblasenZeichner()
{
  ladeBeduerfnisBlasen();
  ladeWerbungsBlasen();
}

CGedankenblasenZeichner::~CGedankenblasenZeichner()
{
  // The bubbles point to the pictures, so they are destroyed before the pictures go back to the
  // engine.
  mBeduerfnisBlasen.clear();
  mWerbungsBlasen.clear();
  if (IGrafik * grafik = getGrafikEngine())
    for (IGrafikObjekt * bild : mBilder)
      grafik->recycleGrafikObjekt(bild);
}

void CGedankenblasenZeichner::ladeBeduerfnisBlasen()
{
  // The position in this list is the job number minus HungerHeben, so the list must follow the
  // order of the job values without a gap: job 1 takes the first file and job 10 the last.
  static const char * const dateien[] = {
    "grafik/urlauber/gedankenblase_hunger_heben.png",    "grafik/urlauber/gedankenblase_sport_heben.png",
    "grafik/urlauber/gedankenblase_erholung_heben.png",  "grafik/urlauber/gedankenblase_spass_heben.png",
    "grafik/urlauber/gedankenblase_abenteuer_heben.png", "grafik/urlauber/gedankenblase_hunger_senken.png",
    "grafik/urlauber/gedankenblase_sport_senken.png",    "grafik/urlauber/gedankenblase_erholung_senken.png",
    "grafik/urlauber/gedankenblase_spass_senken.png",    "grafik/urlauber/gedankenblase_abenteuer_senken.png"};
  for (int job = HungerHeben; job <= AbenteuerSenken; ++job)
    macheBlase(mBeduerfnisBlasen, job, dateien[job - HungerHeben]);
}

void CGedankenblasenZeichner::ladeWerbungsBlasen()
{
  // The same rule from WerbungAllgemein on: job 4 takes the first file, job 6 the third.
  static const char * const dateien[] = {
    "grafik/urlauber/gedankenblase_werbung_allgemein.png", "grafik/urlauber/gedankenblase_werbung_szene.png",
    "grafik/urlauber/gedankenblase_werbung_kultur.png",    "grafik/urlauber/gedankenblase_werbung_familie.png",
    "grafik/urlauber/gedankenblase_werbung_fitness.png"};
  for (int job = WerbungAllgemein; job <= WerbungFitness; ++job)
    macheBlase(mWerbungsBlasen, job, dateien[job - WerbungAllgemein]);
}

void CGedankenblasenZeichner::macheBlase(TBlasen & blasen, int job, const char * datei)
{
  auto blase = std::make_unique<CAufstellerOhneBoden>();
  IGrafikObjekt * bild = nullptr;
  // Without a graphics engine the bubble is still entered, with a null picture, so the lookups by
  // job find it either way.
  if (IGrafik * grafik = getGrafikEngine())
  {
    // Noted in mBilder because the destructor has to return the picture; the billboard only refers
    // to it.
    bild = &grafik->produziereGrafikObjektAusDatei(std::string(datei), 0xFF000000u, false, nullptr);
    mBilder.push_back(bild);
  }
  blase->setGrafik(bild);
  blase->setReferenzPunkt(CFloatVektor2D(16.0f, 32.0f));
  blase->berechneKnoten(0.5f);
  blasen[job] = std::move(blase);
}

const IAufsteller * CGedankenblasenZeichner::getBeduerfnisBlase(int job) const
{
  const auto it = mBeduerfnisBlasen.find(job);
  return it != mBeduerfnisBlasen.end() ? it->second.get() : nullptr;
}

const IAufsteller * CGedankenblasenZeichner::getWerbungsBlase(int job) const
{
  const auto it = mWerbungsBlasen.find(job);
  return it != mWerbungsBlasen.end() ? it->second.get() : nullptr;
}

bool CGedankenblasenZeichner::istAbgelaufen(std::uint32_t ende) const
{
  // An entry that ends at step 100 still shows at step 100 and has expired at 101. Without a
  // simulation nothing expires.
  return existiertSimulation() && ende < getSimulation().getZeitInSchritten();
}

template <class TListe, class TEntfernen>
void CGedankenblasenZeichner::maleListe(const TListe & liste, const TBlasen & blasen, TEntfernen entfernen)
{
  // The remover changes the very record being walked, which would invalidate the loop's iterator.
  // The ids are therefore collected first and removed after the loop.
  std::vector<CUrlauberID> abgelaufen;
  for (const auto & [id, eintrag] : liste)
  {
    // Tested before the guest is looked up, so that entries of guests who no longer exist are
    // cleared away too.
    if (istAbgelaufen(eintrag.mBisZeit))
    {
      abgelaufen.push_back(id);
      continue;
    }
    // The record holds ids, not pointers, so a guest who has gone yields null here instead of a
    // dangling pointer.
    CUrlauber * urlauber = CUrlauber::getUrlauber(id);
    const auto blase = blasen.find(static_cast<int>(eintrag.mJob));
    if (urlauber != nullptr && blase != blasen.end())
      maleBlase(*urlauber, *blase->second);
  }
  for (const CUrlauberID & id : abgelaufen)
    entfernen(id);
}

void CGedankenblasenZeichner::malen()
{
  setzeRenderZustaendeAlphaTest();
  // Record and bubble map must match: the job numbers of the two overlap, and 4 to 8 mean an
  // advertising bubble in one map and a need in the other.
  maleListe(*CBerater::getUrlauberDieBeeinflusstWerden(), mWerbungsBlasen,
            &CBerater::UrlauberDieBeeinflusstWerdenInListeEntfernen);
  maleListe(*CAnimateur::getUrlauberDieBeeinflusstWerden(), mBeduerfnisBlasen,
            &CAnimateur::UrlauberDieBeeinflusstWerdenInListeEntfernen);
}

void CGedankenblasenZeichner::maleBlase(CUrlauber & urlauber, const IAufsteller & blase)
{
  CFloatVektor3D position;
  // The position is used only when the call reports success.
  if (berechneAnzeigeUeberUrlauber(urlauber, position))
    zeichneAn(blase, position);
}

void CGedankenblasenZeichner::zeichneAn(const IAufsteller & blase, const CFloatVektor3D & position)
{
  setzeTexturUndMaleAn(blase, position);
}
