/*
 * Lets a builder demolish the building on a field. The order keeps the field, not the building:
 * getGebaeude looks it up anew for the check and for the run. istAusfuehrbar goes through a chain
 * of refusals, most leaving a reason through lehneAb. fuehreAus has two ways: in the editor it
 * clears the building's fields and recycles it at once; otherwise it gives the building to the
 * builder and takes nothing off the map itself.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstGebaeudeAb.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb::mKlassenName("CSimulationsBefehlBauarbeiterReisstGebaeudeAb");
// Defined after the name it is constructed with, since initialisation within a source file follows
// the order of definition.
const CSimulationsBefehlBauarbeiterReisstGebaeudeAb
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb::mRegistriereDies(CSimulationsBefehlBauarbeiterReisstGebaeudeAb::mKlassenName);

CSimulationsBefehlBauarbeiterReisstGebaeudeAb::CSimulationsBefehlBauarbeiterReisstGebaeudeAb() = default;

CSimulationsBefehlBauarbeiterReisstGebaeudeAb::CSimulationsBefehlBauarbeiterReisstGebaeudeAb(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterReisstGebaeudeAb::CSimulationsBefehlBauarbeiterReisstGebaeudeAb(CBauarbeiter & bauarbeiter,
                                                                                             const CMapIterator & feld)
  : mpBauarbeiter(&bauarbeiter), mpMapIterator(std::make_unique<CMapIterator>(feld))
{
  setHandelnderSpieler(bauarbeiter.getArbeitgeber());
}

CSimulationsBefehlBauarbeiterReisstGebaeudeAb::CSimulationsBefehlBauarbeiterReisstGebaeudeAb(
  const CSimulationsBefehlBauarbeiterReisstGebaeudeAb & anderer)
  : TSimulationsBefehl(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
    mpMapIterator(anderer.mpMapIterator ? std::make_unique<CMapIterator>(*anderer.mpMapIterator) : nullptr)
{}

CSimulationsBefehlBauarbeiterReisstGebaeudeAb::~CSimulationsBefehlBauarbeiterReisstGebaeudeAb() = default;

// Looking the building up each time means that an order kept for a while holds no pointer to a
// building recycled meanwhile; it finds null or whatever stands there now.
IGebaeude * CSimulationsBefehlBauarbeiterReisstGebaeudeAb::getGebaeude() const
{
  if (!mpMapIterator || mpMapIterator->getMap() == nullptr ||
      !mpMapIterator->getMap()->istFeldKoordinateTeilDerMap(mpMapIterator->getAbsolutePosition()))
    return nullptr;
  CFeld * feld = mpMapIterator->getElement();
  return feld == nullptr || feld->hatKeinGebaeude() ? nullptr : &feld->getGebaeude();
}

bool CSimulationsBefehlBauarbeiterReisstGebaeudeAb::istAusfuehrbar()
{
  IGebaeude * gebaeude = getGebaeude();
  // The only refusal here without a reason; the tests below dereference the builder.
  if (mpBauarbeiter == nullptr)
    return false;
  if (gebaeude == nullptr)
    return lehneAb("Hier steht kein Geb\xE4ude");
  const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
  // The two protected types come before the ownership test, so the player reads the special reason
  // whoever owns the building.
  if (typ.istFlughafen())
    return lehneAb("Den Flughafen kann niemand abrei\xDF" "en");
  if (typ.istNationalParkTurm())
    return lehneAb("Den Nationalparkturm kann niemand abrei\xDF" "en");
  ISpieler * besitzer = gebaeude->getBesitzer();
  // The null test is needed besides the comparison: an ownerless building and a builder without
  // employer would otherwise match as null equals null.
  if (besitzer == nullptr || besitzer != mpBauarbeiter->getArbeitgeber())
    return lehneAb("Das Geb\xE4ude geh\xF6rt nicht Ihnen");
  if (!mpBauarbeiter->keinAndererBauarbeiterReisstDiesesGebaeudeAb(*gebaeude))
    return lehneAb("Ein anderer Bauarbeiter rei\xDFt dieses Geb\xE4ude schon ab");
  if (gebaeude->istBaustelle() && !mpBauarbeiter->keinAndererBauarbeiterBautAnDerBaustelle(*gebaeude))
    return lehneAb("An dieser Baustelle baut ein anderer Bauarbeiter");
  if (typ.istFeriantenInformation())
  {
    // The list still includes the office to be demolished: with one entry the order is refused,
    // with two it goes on to the catchment test.
    if (besitzer->getFeriantenInformationenListe().size() < 2)
      return lehneAb("Ihre letzte Ferianteninformation bleibt stehen");
    // Every building of the owner must keep another office whose catchment holds it.
    for (CGebaeude * produkt : getGebaeudeFabrik().getProduktListe())
    {
      IGebaeude & kompositum = produkt->getKompositum();
      // The office to be demolished is passed along so that it does not count as the one that
      // remains. Buildings of other owners are skipped; a single building left without an office
      // is enough to refuse.
      if (kompositum.getBesitzer() == besitzer && kompositum.getNaechsteTI(gebaeude) == nullptr)
        return lehneAb("Ohne diese Ferianteninformation st\xFCnden Geb\xE4ude au\xDF" "erhalb jedes Einzugsgebiets");
    }
  }
  return true;
}

bool CSimulationsBefehlBauarbeiterReisstGebaeudeAb::lehneAb(const char * grund)
{
  setLetzterFehlerAlsString(grund);
  return false;
}

void CSimulationsBefehlBauarbeiterReisstGebaeudeAb::fuehreAus()
{
  IGebaeude * gebaeude = getGebaeude();
  if (mpBauarbeiter == nullptr || gebaeude == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder kein Gebaeude auf dem Feld");
    return;
  }
  // This branch comes before the permission test and the check, so neither applies in the editor.
  if (CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    // The fields let go of the building, and the map's listeners hear of it, before it is recycled:
    // what they read of the fields as they were must still exist.
    CBauFlaeche flaeche(mpMapIterator->getMap(), *gebaeude);
    // The area is made from the building itself, not from the order's single field, and the null
    // building takes its place there.
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
    CBefehlsHilfe::meldeFelder(flaeche.getMap(), flaeche.getMapVeraenderungen());
    // Last step on purpose: gebaeude must not be used after this, hence the return.
    getGebaeudeFabrik().recycleGebaeudeKompositum(*gebaeude);
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  // Its senders check it; a text from elsewhere is checked here.
  if (istAusText() && !pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "das Gebaeude darf dieser Bauarbeiter nicht abreissen");
    return;
  }
  const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
  // Orders that are not from text arrive here unchecked, so the two protected types are tested
  // once more; such an order ends without a message.
  if (typ.istFlughafen() || typ.istNationalParkTurm())
    return;
  mpBauarbeiter->geheZuAbzureissendenGebaeude(*gebaeude);
}

void CSimulationsBefehlBauarbeiterReisstGebaeudeAb::serialisiereNach(std::ostream & aus) const
{
  // Only the position is written, not the map; the reader attaches the coordinate to its own
  // simulation map.
  if (mpMapIterator)
    aus << mpMapIterator->getAbsolutePosition();
  aus << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterReisstGebaeudeAb::serialisiereVon(std::istream & ein)
{
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  CBauarbeiter * bauarbeiter = nullptr;
  if (!CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  // The coordinate is not compared with the map here. One outside it makes getGebaeude return
  // null, and fuehreAus then reports the order and stops.
  mpMapIterator = std::make_unique<CMapIterator>(CBefehlsHilfe::getSimulationsMap(), feld);
  mpBauarbeiter = bauarbeiter;
}
