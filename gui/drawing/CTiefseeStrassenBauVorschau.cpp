/*
 * Creates the billboards of one road kind once in the constructor, then draws these few shared
 * objects again and again at the positions of the changed fields. A footpath fills the three rear
 * and three front slots, a road just the last one, and the other slots stay null. Each malen call
 * first collects the fields with their piece, position and tint through berechneFelder, and draws
 * afterwards.
 */
#include "gui/drawing/CTiefseeStrassenBauVorschau.h"

#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"
#include "gui/drawing/ATiefseeAufstellerGruppe.h"
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/CTiefseeTexturSatz.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"

CTiefseeStrassenBauVorschau::CTiefseeStrassenBauVorschau(unsigned int strassenArt)
  : AWegeVorschau(strassenArt), mpWaehler(std::make_unique<AStrassenStueckWaehler>(strassenArt))
{
  erzeugeAufsteller();
}

CTiefseeStrassenBauVorschau::~CTiefseeStrassenBauVorschau() = default;

void CTiefseeStrassenBauVorschau::erzeugeAufsteller()
{
  const CStrassenTexturVerwaltung * verwaltung = getCursorWaehler();
  const CTiefseeTexturSatz * satz = verwaltung != nullptr ? verwaltung->getTiefseeTextur() : nullptr;
  // Without a registry or a deep-sea set each picture is null, but the billboards are created all
  // the same.
  const auto bild = [satz](int ebene, CTiefseeTexturSatz::EStueck stueck) {
    return satz != nullptr ? satz->getStueck(ebene, stueck) : nullptr;
  };
  // A billboard stands on the ground line of its reference picture, as the built tubes do.
  const auto richteEin = [](IAufsteller & aufsteller, const IGrafikObjekt * grafik, const IGrafikObjekt * referenz,
                            float zVersatz) {
    aufsteller.setGrafik(grafik);
    aufsteller.setReferenzPunkt(CFloatVektor2D(0.0f, ATiefseeAufstellerGruppe::bodenLinie(referenz)));
    aufsteller.berechneKnoten(zVersatz);
  };
  if (getStrassenArt() == mcSA_Fussweg)
  {
    // The order must match EAufsteller, because the loop index is added to the first rear and the
    // first front slot. With i = 1 the LORU pictures go to mcHintenLORU and mcVorneLORU; the lock
    // pictures at i = 2 serve the slots for all other pieces.
    const std::array<CTiefseeTexturSatz::EStueck, 3> stuecke{CTiefseeTexturSatz::mcWegLURO, CTiefseeTexturSatz::mcWegLORU,
                                                             CTiefseeTexturSatz::mcSchleuse};
    const std::array<float, 3> hintenVersatz{0.5f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < stuecke.size(); ++i)
    {
      const IGrafikObjekt * hinten = bild(0, stuecke[i]);
      const IGrafikObjekt * vorne = bild(1, stuecke[i]);
      auto rueck = std::make_unique<CAufstellerMitFeldBodenUndRueckwaenden>();
      richteEin(*rueck, hinten, hinten, hintenVersatz[i]);
      mpAufsteller[static_cast<std::size_t>(mcHintenLURO) + i] = std::move(rueck);
      // The straight tubes' front parts stand on their rear parts' reference.
      auto vorder = std::make_unique<CAufstellerOhneFeldBodenMitVorderwaenden>();
      richteEin(*vorder, vorne, stuecke[i] == CTiefseeTexturSatz::mcSchleuse ? vorne : hinten, 1.0f);
      mpAufsteller[static_cast<std::size_t>(mcVorneLURO) + i] = std::move(vorder);
    }
    return;
  }
  const IGrafikObjekt * strasse = nullptr;
  if (satz != nullptr)
    strasse = getStrassenArt() == mcSA_SpielerStrasse ? satz->getSchildSpielerStrasse() : satz->getSchildKartenStrasse();
  auto aufsteller = std::make_unique<CAufstellerMitDreieckBoden>();
  richteEin(*aufsteller, strasse, strasse, 0.5f);
  mpAufsteller[mcStrasse] = std::move(aufsteller);
}

const IAufsteller * CTiefseeStrassenBauVorschau::getAufsteller(EAufsteller aufsteller) const
{
  const int i = static_cast<int>(aufsteller);
  // The count value mcAnzahlAufsteller and numbers outside the enumeration give null instead of
  // reaching past the array.
  return i >= 0 && i < mcAnzahlAufsteller ? mpAufsteller[static_cast<std::size_t>(i)].get() : nullptr;
}

CFloatVektor3D CTiefseeStrassenBauVorschau::berechneFeldPosition(const CMapIterator & it)
{
  // A field is 75 units wide and deep, and the column is shifted by one: column 5, row 3 gives x =
  // (5 - 1) * 75 = 300 and y = 225.
  return CFloatVektor3D((static_cast<float>(it.getAbsoluteSpalte()) - 1.0f) * 75.0f,
                        static_cast<float>(it.getAbsoluteZeile()) * 75.0f,
                        static_cast<float>(it.getMaxHoehe()) * mcRealeHoehenStufe);
}

CTiefseeStrassenBauVorschau::EAufsteller CTiefseeStrassenBauVorschau::waehleHinten(unsigned int stueck)
{
  switch (stueck)
  {
    // A piece without any connection, as for a single field, borrows the LURO tube. A piece with
    // one connection takes the straight tube of its diagonal, so LU and RO look like LURO.
    case mcSS_KeineVerbindung:
    case mcSS_LU:
    case mcSS_RO:
    case mcSS_LURO:
      return mcHintenLURO;
    case mcSS_LO:
    case mcSS_RU:
    case mcSS_LORU:
      return mcHintenLORU;
    default:
      return mcHintenAndere;
  }
}

std::vector<CTiefseeStrassenBauVorschau::SFeld> CTiefseeStrassenBauVorschau::berechneFelder()
{
  std::vector<SFeld> felder;
  const bool fussweg = getStrassenArt() == mcSA_Fussweg;
  // The piece has to be chosen inside the callback, while the private map still contains the
  // dragged road; read after the walk, the field would give the piece without it.
  zeigeGeaenderteFelder(true, [&](const CMapIterator & privat, std::uint32_t farbe) {
    const EAufsteller hinten = fussweg ? waehleHinten(mpWaehler->berechneStueck(privat.getFeld())) : mcStrasse;
    felder.push_back(SFeld{privat.getKoordinate(), hinten, berechneFeldPosition(privat), farbe});
  });
  return felder;
}

void CTiefseeStrassenBauVorschau::malen()
{
  const std::vector<SFeld> felder = berechneFelder();
  if (felder.empty() || mpDevice == nullptr)
    return;
  setzeRenderZustaende();
  // The billboards are shared by all fields, so one tint applies to the whole frame and the first
  // field supplies it. It is passed on only when it differs from the tint given last.
  if (felder.front().mFarbe != mFarbe)
  {
    mFarbe = felder.front().mFarbe;
    for (const std::unique_ptr<IAufsteller> & aufsteller : mpAufsteller)
      if (aufsteller)
        aufsteller->setFarbe(mFarbe);
  }
  for (const SFeld & feld : felder)
  {
    if (feld.mHinten == mcStrasse)
    {
      if (const IAufsteller * strasse = getAufsteller(mcStrasse))
        setzeTexturUndMaleAn(*strasse, feld.mPosition);
      continue;
    }
    const IAufsteller * hinten = getAufsteller(feld.mHinten);
    // Front slots lie mcVorneLURO = 3 places after their rear slots, so mcHintenLORU (1) leads to
    // mcVorneLORU (4). This holds for footpath slots only, which is why the road picture is
    // handled and skipped above.
    const IAufsteller * vorne = getAufsteller(static_cast<EAufsteller>(feld.mHinten + mcVorneLURO));
    if (hinten != nullptr)
      setzeTexturUndMaleAn(*hinten, feld.mPosition);
    if (vorne != nullptr)
      setzeTexturUndMaleAn(*vorne, feld.mPosition);
  }
}
