#include "gui/drawing/AStrassenStueckWaehler.h"

#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/CStrasse.h"

namespace
{
constexpr unsigned int gcSswArten[] = {KStrassen::mcSA_Fussweg, KStrassen::mcSA_SpielerStrasse,
                                       KStrassen::mcSA_KartenStrasse};

bool istEinzelneRichtung(unsigned int stueck)
{
  return stueck == KStrassen::mcSS_LU || stueck == KStrassen::mcSS_LO || stueck == KStrassen::mcSS_RO ||
         stueck == KStrassen::mcSS_RU;
}
} // namespace

AStrassenStueckWaehler::AStrassenStueckWaehler(unsigned int strassenArt)
  : mStrassenArt(strassenArt), mGrafikArt(grafikArtVon(strassenArt))
{
}

unsigned int AStrassenStueckWaehler::grafikArtVon(unsigned int strassenArt)
{
  if (const IUrlaubsWelt * welt = getUrlaubsWelt())
    return welt->getStrassenGrafikArt(strassenArt, 0);
  if (strassenArt == mcSA_Fussweg)
    return mcSG_FussWeg;
  return strassenArt == mcSA_KartenStrasse ? mcSG_SchotterPiste : mcSG_NormaleStrasse;
}

bool AStrassenStueckWaehler::hatStrasseDerGrafikArt(const CFeld & feld, unsigned int grafikArt) const
{
  const CStrasse & strasse = feld.getStrasseConst();
  for (unsigned int art : gcSswArten)
    if (grafikArtVon(art) == grafikArt && strasse.istVonStrassenArt(art))
      return true;
  return false;
}

bool AStrassenStueckWaehler::hatSackgasseDerGrafikArt(const CFeld & feld, unsigned int grafikArt) const
{
  const CStrasse & strasse = feld.getStrasseConst();
  for (unsigned int art : gcSswArten)
    if (grafikArtVon(art) == grafikArt && istEinzelneRichtung(strasse.getStrassenStueck(art)))
      return true;
  return false;
}

unsigned int AStrassenStueckWaehler::berechneStueck(const CFeld & feld) const
{
  unsigned int p = feld.getStrasseConst().getStrassenStueck(mStrassenArt);
  if (mGrafikArt != mcSG_NormaleStrasse && mGrafikArt != mcSG_SchotterPiste)
    return p;
  if ((p == mcSS_LU || p == mcSS_RO || p == mcSS_LURO) && hatStrasseDerGrafikArt(feld, mcSG_FussWeg))
    p = mcSS_Ueberweg_LinksUnten_RechtsOben;
  if ((p == mcSS_LO || p == mcSS_RU || p == mcSS_LORU) && hatStrasseDerGrafikArt(feld, mcSG_FussWeg))
    p = mcSS_Ueberweg_LinksOben_RechtsUnten;
  struct SStummel
  {
    unsigned int richtung, kurz;
  };
  static constexpr SStummel stummel[] = {{mcSS_LU, mcSS_LinksUnten_Kurz},
                                         {mcSS_LO, mcSS_LinksOben_Kurz},
                                         {mcSS_RO, mcSS_RechtsOben_Kurz},
                                         {mcSS_RU, mcSS_RechtsUnten_Kurz}};
  for (const SStummel & s : stummel)
    if (p == s.richtung && hatStrasseDerGrafikArt(feld, mcSG_SchotterPiste) &&
        !hatSackgasseDerGrafikArt(feld, mcSG_SchotterPiste))
      p = s.kurz;
  return p;
}
