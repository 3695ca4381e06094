/*
 * Pools file pictures so that equal requests can share one object and different cut-outs of a file
 * share its texture. A request becomes a key of file and cut-out: an unknown file is loaded, a key
 * with an entry gains a user, and otherwise a copy is made from a picture of the file. When the
 * last user goes, the key and the file's template pass to surviving pictures before the object is
 * deleted. The list and mIndex must hold the same objects, since searches walk the list and look
 * each picture up in the index.
 */
#include "graphics/CGrafikObjektFabrik.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "graphics/CGrafikObjekt.h"
#include "graphics/IGrafikObjekt.h"

#include <tuple>

namespace
{
// The leading flag keeps a request for the whole picture apart from a cut-out whose values are all
// 0, and sorts it before the cut-outs of the same file.
auto schluessel(const std::optional<CRechteck> & r)
{
  return r ? std::make_tuple(true, r->getPositionX(), r->getPositionY(), r->getBreite(), r->getHoehe())
           : std::make_tuple(false, 0, 0, 0, 0);
}
} // namespace

bool CGrafikObjektFabrik::SAnfrage::operator<(const SAnfrage & andere) const
{
  if (datei != andere.datei)
    return datei < andere.datei;
  return schluessel(ausschnitt) < schluessel(andere.ausschnitt);
}

bool CGrafikObjektFabrik::SAnfrage::operator==(const SAnfrage & andere) const
{
  return datei == andere.datei && schluessel(ausschnitt) == schluessel(andere.ausschnitt);
}

CGrafikObjektFabrik::CGrafikObjektFabrik()
  : mpNullGrafikObjekt(std::make_unique<CGrafikObjekt>(CDateiName("NullGrafikObjekt")))
{
}

// Virtual calls made from here reach this class's versions, no longer those of a derived factory.
// Recycling comes first because ending a picture still works on the maps emptied below.
CGrafikObjektFabrik::~CGrafikObjektFabrik()
{
  recycleAlle();
  mpNullGrafikObjekt.reset();
  mAusschnitte.clear();
  mVorlagen.clear();
  mAnzahlen.clear();
}

IGrafikObjekt & CGrafikObjektFabrik::produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe,
                                                                    bool maske, const CRechteck * ausschnitt)
{
  SAnfrage anfrage{CDateiName(name).getName(), std::nullopt};
  if (ausschnitt)
    anfrage.ausschnitt = *ausschnitt;

  // Colour and mask count only for this first load; for a file that already has a template they
  // are not looked at.
  if (mVorlagen.count(anfrage.datei) == 0)
    return neueVorlage(anfrage, farbe, maske);

  const auto eintrag = mAusschnitte.find(anfrage);
  if (eintrag != mAusschnitte.end())
  {
    IGrafikObjekt * objekt = eintrag->second;
    if (istGelistet(objekt))
    {
      objekt->erhoeheReferenzZaehler();
      return *objekt;
    }
    // Entries go with their pictures; one that outlived its picture must not be handed out.
    CLog::fehler("Bildervorrat: Eintrag fuer " + anfrage.datei + " ohne Bild verworfen");
    mAusschnitte.erase(eintrag);
  }
  return neueKopie(anfrage);
}

IGrafikObjekt & CGrafikObjektFabrik::neueVorlage(const SAnfrage & anfrage, std::uint32_t farbe, bool maske)
{
  IGrafikObjekt * objekt = erzeugeGrafikObjektAusDatei(anfrage.datei, farbe, maske);
  if (objekt == nullptr)
  {
    CLog::fehler("Bildervorrat: kein Bild fuer " + anfrage.datei);
    return *mpNullGrafikObjekt;
  }
  mAnzahlen[anfrage.datei] = 1;
  // Has to be read before the requested cut-out is applied, because neueKopie restores whole
  // pictures from this value.
  mGanzeAusschnitte[anfrage.datei] = objekt->getOriginalAusschnitt();
  if (anfrage.ausschnitt)
    objekt->setAusschnitt(*anfrage.ausschnitt);
  // Listing comes before the request is stored. Touching mIndex first would create an entry, the
  // picture would pass for listed, and nimmAuf would leave it off the list.
  nimmAuf(objekt);
  mIndex[objekt].anfrage = anfrage;
  // The first picture of a file is handed out again only for its own cut-out: a second request
  // for the whole picture still gets a copy of its own.
  if (anfrage.ausschnitt)
    mAusschnitte[anfrage] = objekt;
  mVorlagen[anfrage.datei] = objekt;
  return *objekt;
}

IGrafikObjekt & CGrafikObjektFabrik::neueKopie(const SAnfrage & anfrage)
{
  // A whole picture is best copied from another whole picture; a copy of a cut-out is cut back to
  // the file's whole picture below.
  IGrafikObjekt * ganzes = anfrage.ausschnitt ? nullptr : findeAnfrage(anfrage, nullptr);
  IGrafikObjekt * objekt = erzeugeKopie(ganzes ? ganzes : mVorlagen[anfrage.datei]);
  if (objekt == nullptr)
  {
    CLog::fehler("Bildervorrat: keine Kopie von " + anfrage.datei);
    return *mpNullGrafikObjekt;
  }
  ++mAnzahlen[anfrage.datei];
  if (anfrage.ausschnitt)
    objekt->setAusschnitt(*anfrage.ausschnitt);
  else if (ganzes == nullptr)
  {
    // Reached when no whole picture of the file is listed. If a 64x32 file was first asked for as
    // a 16x16 cut-out, the copy goes back to 64x32 here, in its cut-out as well as in its original
    // width and height.
    const CRechteck & ganz = mGanzeAusschnitte[anfrage.datei];
    objekt->setAusschnitt(ganz);
    objekt->setOriginalBreite(ganz.getBreite());
    objekt->setOriginalHoehe(ganz.getHoehe());
  }
  nimmAuf(objekt);
  mIndex[objekt].anfrage = anfrage;
  // The entry goes to the first listed picture of the request, which need not be this copy. After
  // a second request for the whole picture it names the first one, so a third request adds a user
  // to that one.
  mAusschnitte[anfrage] = findeAnfrage(anfrage, nullptr);
  return *objekt;
}

IGrafikObjekt * CGrafikObjektFabrik::findeAnfrage(const SAnfrage & anfrage, const IGrafikObjekt * ausser) const
{
  for (IGrafikObjekt * objekt : mGrafikObjekte)
  {
    if (objekt == ausser)
      continue;
    const SEintrag & eintrag = mIndex.at(objekt);
    if (eintrag.anfrage && *eintrag.anfrage == anfrage)
      return objekt;
  }
  return nullptr;
}

void CGrafikObjektFabrik::recycleGrafikObjekt(IGrafikObjekt * objekt)
{
  if (objekt == nullptr)
    return;
  // The lookup compares addresses and does not follow the pointer, so a picture that was already
  // deleted is not touched.
  if (!istGelistet(objekt))
  {
    if (objekt == mpNullGrafikObjekt.get() || objekt == mpBackbufferGrafikObjekt.get())
      objekt->verminderReferenzZaehler();
    else
      CLog::fehler("Bildervorrat: Rueckgabe eines unbekannten Bildes uebergangen");
    return;
  }
  objekt->verminderReferenzZaehler();
  if (objekt->getReferenzZaehler() > 0)
    return;
  beende(objekt);
}

// The first three steps need the picture's index entry, so it is erased after them. The texture
// decision comes before the template is handed on, because it removes the template when this was
// the file's last picture.
void CGrafikObjektFabrik::beende(IGrafikObjekt * objekt)
{
  vergesseAusschnitt(objekt);
  entscheideTexturLoeschen(objekt);
  uebergibVorlage(objekt);
  const auto eintrag = mIndex.find(objekt);
  mGrafikObjekte.erase(eintrag->second.stelle);
  mIndex.erase(eintrag);
  delete objekt;
}

// Also counts a pooled picture out, so it must run just once for each picture that ends. With
// three pictures of a file the count goes from 3 to 2, 1 and 0: the first two to end leave the
// texture alone, even if one of them loaded it, and the last one releases it.
void CGrafikObjektFabrik::entscheideTexturLoeschen(IGrafikObjekt * objekt)
{
  // Only the pool's pictures of a file share a texture; everything else owns its own.
  const auto eintrag = mIndex.find(objekt);
  if (eintrag == mIndex.end() || !eintrag->second.anfrage || objekt->IstBackbuffer() || objekt->IstZeichenflaeche())
  {
    objekt->setTexturLoeschen(true);
    return;
  }
  const std::string & datei = eintrag->second.anfrage->datei;
  if (mVorlagen.count(datei) == 0)
  {
    objekt->setTexturLoeschen(true);
    return;
  }
  if (--mAnzahlen[datei] != 0)
  {
    objekt->setTexturLoeschen(false);
    return;
  }
  mVorlagen.erase(datei);
  objekt->setTexturLoeschen(true);
}

void CGrafikObjektFabrik::uebergibVorlage(IGrafikObjekt * objekt)
{
  const auto eintrag = mIndex.find(objekt);
  if (eintrag == mIndex.end() || !eintrag->second.anfrage)
    return;
  const std::string & datei = eintrag->second.anfrage->datei;
  const auto vorlage = mVorlagen.find(datei);
  // Nothing is left to hand on when another picture is the template, or when the texture decision
  // has already removed the entry.
  if (vorlage == mVorlagen.end() || vorlage->second != objekt)
    return;
  // Later copies of the file are made from a picture that still lives and shows the same texture.
  for (IGrafikObjekt * anderes : mGrafikObjekte)
  {
    const SEintrag & andererEintrag = mIndex.at(anderes);
    if (anderes != objekt && andererEintrag.anfrage && andererEintrag.anfrage->datei == datei)
    {
      vorlage->second = anderes;
      return;
    }
  }
  mVorlagen.erase(vorlage);
}

void CGrafikObjektFabrik::vergesseAusschnitt(IGrafikObjekt * objekt)
{
  const auto eintrag = mIndex.find(objekt);
  if (eintrag == mIndex.end() || !eintrag->second.anfrage)
    return;
  const SAnfrage & anfrage = *eintrag->second.anfrage;
  const auto ausschnitt = mAusschnitte.find(anfrage);
  // A picture can be listed for a request without being the one handed out, as with a second whole
  // picture; the entry then stays as it is.
  if (ausschnitt == mAusschnitte.end() || ausschnitt->second != objekt)
    return;
  if (IGrafikObjekt * nachfolger = findeAnfrage(anfrage, objekt))
    ausschnitt->second = nachfolger;
  else
    mAusschnitte.erase(ausschnitt);
}

// Compares with the cut-out the picture has now, whereas istAusschnittVorhanden looks for the one
// that was requested.
IGrafikObjekt * CGrafikObjektFabrik::findeGrafikObjekt(const std::string & name, const CRechteck * ausschnitt) const
{
  for (IGrafikObjekt * objekt : mGrafikObjekte)
    if (objekt->getGrafikDateiName().getName() == name && (ausschnitt == nullptr || objekt->getAusschnitt() == *ausschnitt))
      return objekt;
  return nullptr;
}

bool CGrafikObjektFabrik::istAusschnittVorhanden(const std::string & name, const CRechteck & r) const
{
  return mAusschnitte.count(SAnfrage{name, r}) > 0;
}

void CGrafikObjektFabrik::recycleAlle()
{
  // Each recycling takes one user away, so every picture ends after as many rounds as it has users.
  while (!mGrafikObjekte.empty())
    recycleGrafikObjekt(mGrafikObjekte.front());
}

IGrafikObjekt * CGrafikObjektFabrik::getBackbufferGrafikObjekt() { return mpBackbufferGrafikObjekt.get(); }

void CGrafikObjektFabrik::restauriereAlle()
{
  for (IGrafikObjekt * objekt : mGrafikObjekte)
    objekt->restaurieren();
}

int CGrafikObjektFabrik::getAnzahlDerDatei(const std::string & name) const
{
  const auto anzahl = mAnzahlen.find(name);
  return anzahl == mAnzahlen.end() ? 0 : anzahl->second;
}

IGrafikObjekt * CGrafikObjektFabrik::getVorlage(const std::string & name) const
{
  const auto vorlage = mVorlagen.find(name);
  return vorlage == mVorlagen.end() ? nullptr : vorlage->second;
}

void CGrafikObjektFabrik::nimmAuf(IGrafikObjekt * objekt)
{
  // Listing a picture again would replace its index entry and lose the request stored there.
  if (objekt == nullptr || istGelistet(objekt))
    return;
  mGrafikObjekte.push_back(objekt);
  // A list iterator stays valid while other pictures come and go, so beende can erase the picture
  // without a search.
  mIndex[objekt] = SEintrag{std::prev(mGrafikObjekte.end()), std::nullopt};
}
