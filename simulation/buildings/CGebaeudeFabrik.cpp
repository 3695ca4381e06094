/*
 * Reads building types, produces buildings as a core wrapped in add-on layers, saves and loads
 * them, and takes them apart again. The cores sit in the base template's product list, the add-ons
 * in mInstallierteAddOns, and two maps file buildings by row; production, loading and recycling
 * have to keep these in step. Layers are put on from the inside out and removed from the outside
 * in. Types must be loaded before buildings, because replacing the types deletes the buildings.
 * Construction and demolition sites use placeholder buildings made the same way, plus road pieces
 * on the neighbouring fields.
 */
#include "simulation/buildings/CGebaeudeFabrik.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

CGebaeudeFabrik::CGebaeudeFabrik()
{
  AGebaeudeFabrikKlient::setGebaeudeFabrik(this);
  const CDateiName datei(istGlobalesFlagGesetzt("DebugGebaeudeTXT") ? "%DebugGebaeudeDatei%" : "%GebaeudeDatei%");
  // Without its types a game has no buildings at all, not even the offices and airports: it would
  // play as if that were right.
  if (CDatei ein; oeffnePflichtDatei(ein, datei))
  {
    const CLeseQuelle quelle(datei.getName(), "Gebaeudetypen");
    // The file holds the list alone (a save holds more after it).
    if (ladePrototypListe(ein, datei.getName()))
      pruefeDateiEnde(ein, "die Gebaeudetypen");
    // Checked apart from the closing brace: a list that is properly closed but leaves no type
    // behind is reported as well.
    if (getPrototypListe().empty())
      meldePflichtDateiFehler(datei.getName(), "sie nennt keinen lesbaren Gebaeudetyp");
  }
  CGebaeude::setGebaeudeFabrik(this);
  CGebaeudeTyp::setGebaeudeFabrik(this);
}

// The buildings are recycled here and not left to the base destructor, because by then the
// overrides of this class would no longer be called and the row maps and the add-on list would be
// gone.
CGebaeudeFabrik::~CGebaeudeFabrik()
{
  CGebaeude::setGebaeudeFabrik(nullptr);
  CGebaeudeTyp::setGebaeudeFabrik(nullptr);
  recycleAlles();
  // Another factory may have registered itself since; the shared pointer is cleared only if it
  // still names this one.
  if (AGebaeudeFabrikKlient::existiertGebaeudeFabrik() && &AGebaeudeFabrikKlient::getGebaeudeFabrik() == this)
    AGebaeudeFabrikKlient::setGebaeudeFabrik(nullptr);
}

// --- the template's slots -------------------------------------------------------------------------

void CGebaeudeFabrik::fuegeProduktHinzu(CGebaeude * gebaeude) { TAbstrakteFabrik::fuegeProduktHinzu(gebaeude); }

// Both row maps hold plain pointers, so they forget the building before the base takes it off the
// product list; otherwise getGebaeudeNachZeilenSortiert could hand out a building that no longer
// exists.
void CGebaeudeFabrik::entferneProduktVonListe(CGebaeude * gebaeude)
{
  entferneAusLokalenMaps(gebaeude);
  TAbstrakteFabrik::entferneProduktVonListe(gebaeude);
}

void CGebaeudeFabrik::loescheProduktListe()
{
  mGebaeudeNachZeilen.clear();
  mZeileJeGebaeude.clear();
  TAbstrakteFabrik::loescheProduktListe();
}

// A fresh type that nobody lists: the template keeps a copy of it, and that copy is the one entered
// under its identity (trageTypenInIDMapEin), so the identity map never refers to a temporary.
CGebaeudeTyp CGebaeudeFabrik::newPrototyp() { return CGebaeudeTyp(); }

// Makes the bare core only. Its add-ons are put on afterwards by statteGebaeudeMitAddonsAus, or by
// ladeGebaeude from the save.
CGebaeude * CGebaeudeFabrik::newProdukt(const CGebaeudeTyp & typ) { return new CGebaeude(typ); }

// The base look-up may add a prototype that was not in the list, and it does not tell. So the
// whole list is entered in the identity map again after each look-up, not just the type returned.
const CGebaeudeTyp & CGebaeudeFabrik::getPrototyp(const std::string & name)
{
  const CGebaeudeTyp & typ = TAbstrakteFabrik::getPrototyp(name);
  trageTypenInIDMapEin();
  return typ;
}

void CGebaeudeFabrik::trageTypenInIDMapEin()
{
  for (CGebaeudeTyp * typ : getPrototypListe())
    typ->fuegeDichZuIDMapHinzu();
}

// --- reading types ---------------------------------------------------------------------------------

bool CGebaeudeFabrik::ladePrototypListe(std::istream & ein, const std::string & datei)
{
  if (!getPrototypListe().empty())
  {
    // The add-ons go with the buildings they wrap, so none is left holding a deleted layer.
    loescheAlleProdukte();
    loescheAlleInstallierteAddOns();
    // The types go last, since the buildings deleted above were constructed from them.
    loescheAllePrototypen();
  }
  // The opening brace: the first character that is not white space is consumed without being
  // compared, and only missing input is refused.
  char zeichen = 0;
  if (!(ein >> zeichen))
  {
    CLog::fehler("Gebaeudetypen: die Liste fehlt, die Eingabe ist zu Ende");
    return false;
  }
  bool geschlossen = false;
  std::vector<std::string> gelesen; // every type the file names, kept by the setting or not
  while (ein >> zeichen)
  {
    if (zeichen == '}')
    {
      geschlossen = true;
      break;
    }
    // The character was read only to look for the brace. Since >> skips white space, putting it
    // back leaves the stream exactly on the first character of the record.
    ein.putback(zeichen);
    // The unique_ptr frees a type that did not read or that the setting leaves out; only release()
    // below passes it on to the prototype list.
    auto typ = std::make_unique<CGebaeudeTyp>(ein);
    if (!ein)
    {
      if (ein.bad() || !ueberspringeGebaeudeTyp(ein, getPrototypListe().size()))
        break;
      continue;
    }
    // Noted before the setting is asked, so that the name check further down compares with what
    // the input holds and not with what was kept.
    gelesen.push_back(typ->getName());
    // Without simulation parameters or without a holiday world there is nothing to filter by, and
    // each type read is kept. The order of the tests matters: the world is asked for only once the
    // parameters are known to exist.
    const bool erlaubt = !existiertSimulationsParameter() || getUrlaubsWelt() == nullptr
                         || getUrlaubsWelt()->istGebaeudeProduzierbar(typ->getName());
    if (erlaubt)
      fuegePrototypHinzu(typ.release());
  }
  if (!geschlossen && ein.eof())
    CLog::fehler("Gebaeudetypen: die Eingabe endet vor der schliessenden Klammer");
  if (existiertSimulationsParameter() && getUrlaubsWelt() != nullptr)
  {
    const IUrlaubsWelt & welt = *getUrlaubsWelt();
    // Stays an empty function for a list from a save, where there is no types file to point to.
    std::function<std::string(const std::string &)> hinweis;
    if (!datei.empty())
      hinweis = [&](const std::string & name) {
        return fehltInDefinitionsDatei(datei, name, gelesen,
                                       [&welt](const std::string & typ) { return welt.istGebaeudeProduzierbar(typ); });
      };
    // Both functions refer to local variables of this method, so they may be used only while this
    // call runs.
    welt.pruefeGebaeudeNamen(
      [&](const std::string & name) { return std::find(gelesen.begin(), gelesen.end(), name) != gelesen.end(); }, hinweis);
  }
  trageTypenInIDMapEin();
  // Fires for a cut-off list too, with the types read up to there; only a missing opening
  // character returns before this point. Listeners get the live list, not a copy.
  mEreignisPrototypListeGeladen.feuern(const_cast<TPrototypListe &>(getPrototypListe()));
  return geschlossen;
}

// Moves the stream past a broken record. True means that it stands before a further record or the
// closing brace, so the caller's loop can simply go on.
bool CGebaeudeFabrik::ueberspringeGebaeudeTyp(std::istream & ein, std::size_t gelesen)
{
  // A record begins with its quoted name at the start of a line: the reader goes on there, so
  // one broken type costs that type alone.
  ein.clear(ein.rdstate() & ~std::ios::failbit);
  const std::int64_t von = zeileImStrom(ein);
  std::string zeile;
  // The rest of the line on which reading stopped is dropped unseen. This guarantees progress: a
  // record that fails right at its own name line is not met again.
  std::getline(ein, zeile);
  while (ein.good())
  {
    const int erstes = schaueNaechstesZeichen(ein);
    if (erstes == '"' || erstes == '}' || erstes == std::char_traits<char>::eof())
      break;
    std::getline(ein, zeile);
  }
  // The line number is given only when the position before skipping was known, that is greater
  // than zero.
  CLog::fehler("Gebaeudetypen: der Eintrag nach " + std::to_string(gelesen) + " Typen ist unlesbar und wird" +
               " uebergangen" + (von > 0 ? " (bis Zeile " + std::to_string(zeileImStrom(ein)) + ")" : std::string()));
  return !ein.bad() && schaueNaechstesZeichen(ein) != std::char_traits<char>::eof();
}

void CGebaeudeFabrik::speicherGebaeudeTypen(std::ostream & aus) const
{
  aus << "{" << '\n';
  for (const CGebaeudeTyp * typ : getPrototypListe())
    aus << *typ << '\n';
  aus << "}" << '\n';
}

// Passes no file name, so the name check gives no hint about a types file. Call it before
// ladeGebaeude: where types are present already, ladePrototypListe deletes the buildings along
// with them.
bool CGebaeudeFabrik::ladeGebaeudeTypen(std::istream & ein) { return ladePrototypListe(ein); }

void CGebaeudeFabrik::speicherGebaeude(std::ostream & aus) const
{
  aus << " { " << '\n';
  for (CGebaeude * gebaeude : getProduktListe())
  {
    // Called on the outermost layer so that the add-ons are written with the core; only the
    // closing bracket is added here. ladeGebaeude relies on this bracket to know where the add-ons
    // of one building end.
    gebaeude->getKompositum().speicher(aus);
    aus << " ] " << '\n';
  }
  aus << '\n' << " } " << '\n';
  // The catchment lists follow the whole block, so that ladeGebaeude reads them when the buildings
  // have been rebuilt.
  CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(aus);
}

bool CGebaeudeFabrik::ladeGebaeude(std::istream & ein)
{
  recycleAlleKomposita();
  char zeichen = 0;
  if (!(ein >> zeichen))
  {
    CLog::fehler("Spielstand: der Gebaeudeblock fehlt");
    return false;
  }
  for (;;)
  {
    if (!(ein >> zeichen))
    {
      CLog::fehler("Spielstand: der Gebaeudeblock endet vor seiner Klammer");
      return false;
    }
    if (zeichen == '}')
      break;
    ein.putback(zeichen);
    // The position has to be taken before the constructor reads on, because merkeDefinition
    // records where the building's data begins.
    const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
    auto * gebaeude = new CGebaeude(ein);
    if (!ein)
    {
      CLog::fehler("Spielstand: ein Gebaeude ist unlesbar; das Lesen endet");
      // The building is in no list yet, so it is deleted directly and not recycled.
      delete gebaeude;
      return false;
    }
    CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Gebaeude,
                                         gebaeude->getGebaeudeID().getText(), anfang);
    // From here the factory owns the building. If one of its add-ons turns out to be unreadable
    // below, it stays in the list with the layers it has so far.
    fuegeProduktHinzu(gebaeude);
    // Possible only now, after the constructor has read the coordinates that give the row.
    trageGebaeudeInNachZeilenSortierterMapEin(gebaeude);
    ein >> zeichen; // the "[" before the add-ons
    for (;;)
    {
      if (!(ein >> zeichen))
      {
        CLog::fehler("Spielstand: die AddOns eines Gebaeudes enden vor ihrer Klammer");
        return false;
      }
      if (zeichen == ']')
        break;
      ein.putback(zeichen);
      IGebaeudeDekorierer * addOn = AGebaeudeDekorierer::newGebaeudeDekorierer(ein);
      if (addOn == nullptr || !ein)
      {
        CLog::fehler("Spielstand: ein AddOn von Gebaeude " + gebaeude->getGebaeudeID().getText() +
                     " ist unlesbar; das Lesen endet");
        // The pointer may be null here, and deleting null does nothing.
        delete addOn;
        // A null add-on can come from a stream that is still good; the failbit makes the caller
        // see the failure in the stream as well as in the result.
        ein.setstate(std::ios::failbit);
        return false;
      }
      mInstallierteAddOns.push_back(addOn);
      // The composite is asked for anew each time and relies on dekoriere having moved it
      // outwards. With the add-ons A and B in the save, A wraps the core and B wraps A, which
      // restores the order in which they were written.
      addOn->dekoriere(gebaeude->getKompositum());
    }
  }
  CGebaeudeFeriantInfoDekorierer::ladeAlleGebaeudeImUmkreisListen(ein);
  return static_cast<bool>(ein);
}

void CGebaeudeFabrik::speicherProduktListe(std::ostream & aus) const { aus << getProduktListe(); }

bool CGebaeudeFabrik::ladeProduktListe(std::istream & ein)
{
  loescheAlleProdukte();
  char zeichen = 0;
  // Not tested here: if the opening brace is missing, the loop condition fails too and the log
  // line at the end is reached.
  ein >> zeichen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    ein.putback(zeichen);
    auto * gebaeude = new CGebaeude(ein);
    if (!ein)
    {
      CLog::fehler("Gebaeudefabrik: ein Gebaeude ist unlesbar; das Lesen endet");
      delete gebaeude;
      return false;
    }
    fuegeProduktHinzu(gebaeude);
  }
  CLog::fehler("Gebaeudefabrik: die Gebaeudeliste endet vor ihrer Klammer");
  return false;
}

void CGebaeudeFabrik::speicherAddOnListe(std::ostream & aus) const
{
  aus << "AddOnListe { ";
  for (const IGebaeudeDekorierer * addOn : mInstallierteAddOns)
    aus << addOn->getAddOnName() << ' ';
  aus << " }" << '\n';
}

// Reads the names back word by word, so a name must not contain blanks, and a blank has to stand
// before the closing brace; speicherAddOnListe writes one after each name. The add-ons made here
// wrap no building and are held by the list alone.
bool CGebaeudeFabrik::ladeAddOnListe(std::istream & ein)
{
  loescheAlleInstallierteAddOns();
  std::string wort;
  char zeichen = 0;
  if (!(ein >> wort >> zeichen))
  {
    CLog::fehler("Gebaeudefabrik: die AddOn-Liste fehlt");
    return false;
  }
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    ein.putback(zeichen);
    if (!(ein >> wort))
      break;
    newAddOn(wort); // an unknown name is logged and left out
  }
  CLog::fehler("Gebaeudefabrik: die AddOn-Liste endet vor ihrer Klammer");
  return false;
}

std::ostream & operator<<(std::ostream & aus, const CGebaeudeFabrik & fabrik)
{
  aus << "GebaeudeFabrik:" << '\n' << "[" << '\n';
  fabrik.speicherGebaeudeTypen(aus);
  aus << '\n';
  fabrik.speicherProduktListe(aus);
  aus << '\n';
  fabrik.speicherAddOnListe(aus);
  return aus << '\n' << "]" << '\n';
}

std::istream & operator>>(std::istream & ein, CGebaeudeFabrik & fabrik)
{
  std::string kopf;
  char zeichen = 0;
  // The heading and the opening bracket are skipped without comparing them. If even these are
  // missing, the factory keeps its present content.
  if (!(ein >> kopf >> zeichen))
    return ein;
  // Run ahead of the loading methods so that the buildings are announced and their sites end with
  // them; the deletions inside those methods then find no buildings left.
  fabrik.recycleAlles();
  // The order is the one operator<< writes in, and the first part that fails stops the rest. The
  // last read takes the closing bracket.
  if (!fabrik.ladePrototypListe(ein) || !fabrik.ladeProduktListe(ein) || !fabrik.ladeAddOnListe(ein) || !(ein >> zeichen))
    ein.setstate(std::ios::failbit);
  return ein;
}

// --- producing -------------------------------------------------------------------------------------

IGebaeude & CGebaeudeFabrik::produziereMitAddons(const CGebaeudeTyp & typ)
{
  CGebaeude * gebaeude = produziere(typ);
  IGebaeude & kompositum = statteGebaeudeMitAddonsAus(*gebaeude);
  // The events wait until the last add-on is on, so listeners receive the outermost layer. The
  // building has no coordinates from the caller yet at this point.
  mEreignisKompositumErstelltOderZerstoert.feuern(kompositum);
  msEreignisGebaeudeWurdeErstellt().feuern(kompositum);
  return kompositum;
}

// Wraps the add-ons in the order of the type's list and returns the outermost layer. For the list
// A, B the result is B around A around the core; if A is unknown, B wraps the core directly, and
// without add-ons the core itself comes back.
IGebaeude & CGebaeudeFabrik::statteGebaeudeMitAddonsAus(CGebaeude & gebaeude)
{
  IGebaeude * schicht = &gebaeude;
  for (const std::string & name : gebaeude.getGebaeudeTyp().getAddOnNamenListe())
  {
    IGebaeudeDekorierer * addOn = newAddOn(name);
    if (addOn == nullptr)
      continue;
    addOn->dekoriere(*schicht);
    schicht = addOn;
  }
  return *schicht;
}

IGebaeudeDekorierer * CGebaeudeFabrik::newAddOn(const std::string & addOnName)
{
  if (!AGebaeudeDekorierer::istRegistriert(addOnName))
  {
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // unknown name however many buildings are produced.
    if (mGemeldeteUnbekannteAddOns.insert(addOnName).second)
      CLog::fehler("Gebaeude-AddOn \"" + addOnName + "\" gibt es nicht; Gebaeude werden ohne es gebaut");
    return nullptr;
  }
  IGebaeudeDekorierer * addOn = AGebaeudeDekorierer::newGebaeudeDekorierer(addOnName);
  if (addOn != nullptr)
    mInstallierteAddOns.push_back(addOn);
  return addOn;
}

// --- recycling -------------------------------------------------------------------------------------

void CGebaeudeFabrik::recycleGebaeudeKompositum(IGebaeude & kompositum)
{
  // The people and vehicles on the area leave the path graphs while the building's access nodes
  // and connections go, and are set down after on what is left (or sent to safety).
  CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr;
  // Without a map there are no fields to lift people and vehicles from, and the building is simply
  // taken down.
  if (map == nullptr)
  {
    recycleGebaeudeKompositumOhneMobilHochnehmen(kompositum);
    return;
  }
  // Built from the composite while it still stands, because it has to outlive it: after the next
  // recycling call the reference is dead and only the area may be used.
  CBauFlaeche flaeche(map, kompositum);
  flaeche.nimmMobileHoch();
  recycleGebaeudeKompositumOhneMobilHochnehmen(kompositum);
  flaeche.setzeMobileAb();
}

// Every way a building goes (a builder's demolition, a demolition command or sabotage, a site
// given up or finished, a departing game) ends here, and so does everything that names it: its
// conflicts end and its listeners hear of it while it is whole, a construction or demolition site
// on it goes with it, and buses forget it.
void CGebaeudeFabrik::recycleGebaeudeKompositumOhneMobilHochnehmen(IGebaeude & kompositum)
{
  CKonflikt::beendeEventuellKonflikt(kompositum);
  msEreignisGebaeudeWirdRecycled().feuern(kompositum);
  CBaustelle::loescheBaustelleDesGebaeudes(kompositum);
  CAbrissstelle::loescheAbrissstelleDesGebaeudes(kompositum);
  CBus::vergissGebaeude(kompositum);
  // Last, because it deletes the layers; each call above still needs the building whole.
  recycleGebaeudeKompositumRekursiv(kompositum);
}

// Takes off one layer per call. For B around A around the core: the core's composite is set from B
// to A and B is deleted, then it is set from A to the core and A is deleted, and at last the core
// itself is recycled.
void CGebaeudeFabrik::recycleGebaeudeKompositumRekursiv(IGebaeude & schicht)
{
  if (schicht.istGebaeude())
  {
    recycle(static_cast<CGebaeude *>(&schicht));
    return;
  }
  if (!schicht.istGebaeudeDekorierer())
    return;
  auto & addOn = static_cast<IGebaeudeDekorierer &>(schicht);
  // Fetched before recycleAddOn deletes the layer that knows it.
  IGebaeude * innen = addOn.getDekorierteKomponente();
  // The layers go from the outside in, and a layer's teardown moves guests off its paths, who ask
  // whether their buildings still exist: the core names the outermost layer still standing, never a
  // freed one.
  for (IGebaeude * tiefer = innen; tiefer != nullptr && innen != nullptr;)
  {
    if (tiefer->istGebaeude())
    {
      auto * kern = static_cast<CGebaeude *>(tiefer);
      // Only a core that names this very layer as its composite is changed. If the teardown starts
      // at an inner layer, the core's entry is left as it is.
      if (&kern->getKompositum() == &schicht)
        kern->setKompositum(*innen);
      break;
    }
    tiefer = tiefer->istGebaeudeDekorierer() ? static_cast<IGebaeudeDekorierer *>(tiefer)->getDekorierteKomponente() : nullptr;
  }
  recycleAddOn(addOn);
  if (innen != nullptr)
    recycleGebaeudeKompositumRekursiv(*innen);
}

void CGebaeudeFabrik::recycleAddOn(IGebaeudeDekorierer & addOn)
{
  // Taken off the list before the delete, so that loescheAlleInstallierteAddOns cannot delete the
  // same add-on a second time.
  mInstallierteAddOns.remove(&addOn);
  delete &addOn;
}

void CGebaeudeFabrik::recycleAlleKomposita()
{
  // The whole resort goes (a load or the game's end): no bus is sent on to another building.
  CBus::vergissAlleGebaeude();
  // Takes the front afresh on each pass, because recycling removes the building from the very list
  // being walked. The loop ends only because each composite leads down to its core, whose
  // recycling shortens the list.
  while (!getProduktListe().empty())
    recycleGebaeudeKompositumOhneMobilHochnehmen(getProduktListe().front()->getKompositum());
}

// Deletes the add-ons without detaching them from what they wrap, so it may run only when the
// buildings are gone. After recycleAlleKomposita it finds just the loose ones, such as those made
// by ladeAddOnListe.
void CGebaeudeFabrik::loescheAlleInstallierteAddOns()
{
  for (IGebaeudeDekorierer * addOn : mInstallierteAddOns)
    delete addOn;
  mInstallierteAddOns.clear();
}

void CGebaeudeFabrik::recycleAlles()
{
  // The construction sites go first, while the placeholder buildings they were created with still
  // exist.
  CBaustelle::loescheAlleBaustellen();
  recycleAlleKomposita();
  loescheAlleInstallierteAddOns();
}

void CGebaeudeFabrik::reisseGebaeudeAbDieNichtMehrVonTIUnterstuetztWerden(const CKoordinate &, ISpieler * spieler)
{
  // The buildings are collected first and recycled after the walk, since recycling changes the
  // product list.
  std::vector<IGebaeude *> abzureissen;
  CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr;
  for (CGebaeude * gebaeude : getProduktListe())
  {
    IGebaeude & kompositum = gebaeude->getKompositum();
    // Information offices are exempt, being themselves what the remaining buildings are measured
    // against. Without a player nothing is collected.
    if (spieler == nullptr || kompositum.getBesitzer() != spieler || kompositum.getGebaeudeTyp().istFeriantenInformation())
      continue;
    if (!spieler->istBauflaecheImEinzugsgebietDerFeriantenInformationen(CBauFlaeche(map, kompositum)))
      abzureissen.push_back(&kompositum);
  }
  for (IGebaeude * gebaeude : abzureissen)
    recycleGebaeudeKompositum(*gebaeude);
}

// --- queries ---------------------------------------------------------------------------------------

IGebaeude & CGebaeudeFabrik::getNaechsteTI(const CKoordinate &)
{
  for (CGebaeude * gebaeude : getProduktListe())
  {
    IGebaeude & kompositum = gebaeude->getKompositum();
    if (kompositum.getGebaeudeTyp().istFeriantenInformation() && !kompositum.istStillgelegt())
      return kompositum;
  }
  return getNullGebaeude();
}

IGebaeude * CGebaeudeFabrik::getNaechsteTIVonSpieler(ISpieler & spieler, const CKoordinate &)
{
  for (CGebaeude * gebaeude : getProduktListe())
  {
    IGebaeude & kompositum = gebaeude->getKompositum();
    if (kompositum.getGebaeudeTyp().istFeriantenInformation() && kompositum.getBesitzer() != nullptr
        && kompositum.getBesitzer()->istGleicherSpielerWie(spieler))
      return &kompositum;
  }
  return nullptr;
}

const CGebaeudeTyp & CGebaeudeFabrik::getPrototypMitAddOn(const std::string & addOnName)
{
  for (const CGebaeudeTyp * typ : getPrototypListe())
    if (typ->hatAddOn(addOnName))
      return *typ;
  return getNullGebaeudeTyp();
}

CGebaeude & CGebaeudeFabrik::getNullGebaeude() { return CNullGebaeude::getExemplar(); }

CGebaeudeTyp & CGebaeudeFabrik::getNullGebaeudeTyp() { return CNullGebaeudeTyp::getExemplar(); }

// --- row index and map -----------------------------------------------------------------------------

void CGebaeudeFabrik::trageGebaeudeInNachZeilenSortierterMapEin(CGebaeude * gebaeude)
{
  if (gebaeude == nullptr || gebaeude->istNullGebaeude())
    return;
  // Removing the old entry first makes a repeated call a re-filing. A building filed under row 12
  // and since moved to row 15 is taken out at 12 and entered at 15, never listed twice.
  entferneAusLokalenMaps(gebaeude);
  const int zeile = gebaeude->getKoordinate().getZeile();
  mGebaeudeNachZeilen.emplace(zeile, gebaeude);
  mZeileJeGebaeude[gebaeude] = zeile;
}

void CGebaeudeFabrik::entferneAusLokalenMaps(CGebaeude * gebaeude)
{
  // The row is looked up as it was at filing time and not asked from the building, whose
  // coordinates may have changed since. A building never filed is left alone.
  auto zeile = mZeileJeGebaeude.find(gebaeude);
  if (zeile == mZeileJeGebaeude.end())
    return;
  // Copied out because erasing the entry makes the iterator invalid.
  const int alteZeile = zeile->second;
  mZeileJeGebaeude.erase(zeile);
  auto bereich = mGebaeudeNachZeilen.equal_range(alteZeile);
  for (auto eintrag = bereich.first; eintrag != bereich.second; ++eintrag)
    if (eintrag->second == gebaeude)
    {
      mGebaeudeNachZeilen.erase(eintrag);
      return;
    }
  // A fallback over the whole index. Filing writes the same row into both maps, so the search
  // within the row normally finds the entry.
  for (auto eintrag = mGebaeudeNachZeilen.begin(); eintrag != mGebaeudeNachZeilen.end(); ++eintrag)
    if (eintrag->second == gebaeude)
    {
      mGebaeudeNachZeilen.erase(eintrag);
      return;
    }
}

void CGebaeudeFabrik::stelleGebaeudeAufMap(CMap * map)
{
  for (CGebaeude * gebaeude : getProduktListe())
  {
    // The covered area is worked out from the core, but the fields are given the composite, the
    // layer by which others refer to a building.
    CBauFlaeche flaeche(map, *gebaeude);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(gebaeude->getKompositum());
  }
}

// --- sites and access fields -----------------------------------------------------------------------

const CGebaeudeTyp & CGebaeudeFabrik::getStellenTyp(const CGebaeudeTyp & typ, const char * praefix)
{
  // Only square footprints have site types. 3 by 3 with "baustelle_" gives "baustelle_3x3", while
  // 2 by 3 matches no n and ends at the null type.
  for (int n = 1; n <= 5; ++n)
    if (typ.getAusdehnungNO() == n && typ.getAusdehnungSO() == n)
      return getPrototyp(std::string(praefix) + std::to_string(n) + "x" + std::to_string(n));
  return getNullGebaeudeTyp();
}

const CGebaeudeTyp & CGebaeudeFabrik::getBaustellenGebaeudeTyp(const CGebaeudeTyp & typ)
{
  return getStellenTyp(typ, "baustelle_");
}

const CGebaeudeTyp & CGebaeudeFabrik::getAbrissGebaeudeTyp(const CGebaeudeTyp & typ) { return getStellenTyp(typ, "abriss_"); }

CBaustelle & CGebaeudeFabrik::produziereBaustelle(const CGebaeudeTyp & typ, const CKoordinate & koordinate,
                                                   ISpieler & spieler)
{
  // Uses the type to be built and not the placeholder's, because the add-ons of the final building
  // decide which access pieces are needed.
  erstelleZugaengeAufAnschlussfeldern(typ, koordinate);
  const CGebaeudeTyp & stellenTyp = getBaustellenGebaeudeTyp(typ);
  IGebaeude & platzhalter = produziereMitAddons(stellenTyp);
  // Set only after produziereMitAddons has fired its events, so listeners to the creation must not
  // count on the position of a placeholder.
  platzhalter.setKoordinaten(koordinate);
  platzhalter.setRuf(0.0f);
  const CBauFlaecheSpieler flaeche(getSimulation().getMap(), koordinate, stellenTyp, spieler);
  // The factory keeps no pointer to the site. It is ended through the static functions of
  // CBaustelle, which recycleAlles and the recycling of the placeholder call.
  return *new CBaustelle(platzhalter, flaeche, typ);
}

CAbrissstelle & CGebaeudeFabrik::produziereAbrissstelle(const CGebaeudeTyp & typ, const CKoordinate & koordinate,
                                                         ISpieler & spieler)
{
  const CGebaeudeTyp & abrissTyp = getAbrissGebaeudeTyp(typ);
  IGebaeude & platzhalter = produziereMitAddons(abrissTyp);
  platzhalter.setKoordinaten(koordinate);
  const CBauFlaecheSpieler flaeche(getSimulation().getMap(), koordinate, abrissTyp, spieler);
  return *new CAbrissstelle(platzhalter, flaeche, typ);
}

void CGebaeudeFabrik::recycleAbrissstelle(CAbrissstelle & abrissstelle)
{
  IGebaeude & platzhalter = abrissstelle.getAbrissGebaeude();
  const CGebaeudeTyp & abrissTyp = platzhalter.getGebaeudeTyp();
  // A copy, because the placeholder is deleted before the last line needs the place.
  const CKoordinate koordinate = platzhalter.getKoordinate();
  // Fields that still show the placeholder would refer to a deleted building: they get the null
  // building first.
  if (CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr)
  {
    const CFeld * anker = map->getFeld(koordinate);
    // The fields are cleared only if the anchor field still shows this placeholder; whatever else
    // stands there by now is left untouched.
    if (anker != nullptr && &anker->getGebaeude() == &platzhalter.getKompositum())
    {
      CBauFlaeche flaeche(map, koordinate, abrissTyp);
      flaeche.GebaeudeBauenOhneSicherheitsabfrage(getNullGebaeude());
      if (!flaeche.getMapVeraenderungen().empty())
        map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    }
  }
  // The site leaves its lists before its placeholder goes; it never touches the placeholder again.
  delete &abrissstelle;
  recycleGebaeudeKompositum(platzhalter);
  entferneZugaengeAufAnschlussfeldern(abrissTyp, koordinate);
}

// Works in diagonal coordinates, the sum and the difference of column and row, where one field is
// a step of 2. With the anchor at column 10, row 10 and extents NO 2 and SO 3, the sum is 20 and
// the difference 0: neighbours with sum 18 get direction 3, sum 26 direction 7, difference -2
// direction 5 and difference 4 direction 1.
CHimmelsRichtung CGebaeudeFabrik::ermittleRichtungZumGebaeude(const CKoordinate & anker, const CGebaeudeTyp & typ,
                                                              const CMapIterator & feld) const
{
  const CKoordinate p = feld.getKoordinate();
  const int s = p.getSpalte() + p.getZeile();
  const int d = p.getSpalte() - p.getZeile();
  const int a = anker.getSpalte() + anker.getZeile();
  const int b = anker.getSpalte() - anker.getZeile();
  // The sums are tested before the differences, so a field matching on both counts by its sum.
  if (s == a - 2)
    return CHimmelsRichtung(3);
  if (s == a + 2 * typ.getAusdehnungSO())
    return CHimmelsRichtung(7);
  if (d == b - 2)
    return CHimmelsRichtung(5);
  if (d == b + 2 * typ.getAusdehnungNO())
    return CHimmelsRichtung(1);
  // A field on none of the four sides also gets direction 1; callers are expected to pass
  // neighbours of the area.
  return CHimmelsRichtung(1);
}

void CGebaeudeFabrik::erstelleZugaengeAufAnschlussfeldern(const CGebaeudeTyp & typ, const CKoordinate & koordinate)
{
  const bool angestellte = typ.hatAddOn("AngestelltenZugang");
  const bool kfz = typ.hatAddOn("KFZZugang");
  if (!angestellte && !kfz)
    return;
  CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr;
  if (map == nullptr)
    return;
  CMap::TVeraenderungsListe veraenderungen;
  const CBauFlaeche flaeche(map, koordinate, typ);
  CBauFlaecheNachbarIterator feld(map, flaeche);
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    // At the edge of the map some neighbours lie outside it, so this test has to come before the
    // field is read.
    if (!map->istFeldKoordinateTeilDerMap(feld.getKoordinate()))
      continue;
    const CStrasse & strasse = feld.getFeld().getStrasseConst();
    const bool fussweg = angestellte && strasse.istVonStrassenArt(mcSA_Fussweg);
    const bool strasseDa = kfz && strasse.istVonStrassenArt(mcSA_SpielerStrasse | mcSA_KartenStrasse);
    if (!fussweg && !strasseDa)
      continue;
    const CHimmelsRichtung richtung = ermittleRichtungZumGebaeude(koordinate, typ, feld);
    CHimmelsRichtung gegenRichtung(richtung);
    gegenRichtung.setEntgegengesetzt();
    // Joins the direction with its opposite, for instance 1 with 5, so that a path of another kind
    // running straight through in that line blocks the new piece.
    const unsigned int achse = richtung.getBitWert4() | gegenRichtung.getBitWert4();
    if (fussweg && (feld.getFeld().getStrasseConst().getAlleStueckeVonAnderenArten(mcSA_Fussweg) & achse) == 0)
    {
      // Copied before the piece is added, because the change entry needs the field's earlier
      // state.
      const CFeldErweitert vorher(feld);
      feld.getFeldNichtConst().addStrasse(mcSA_Fussweg, richtung.getBitWert4());
      veraenderungen.emplace_back(feld, vorher);
    }
    if (strasseDa)
    {
      const unsigned int art =
        feld.getFeld().istVonStrassenArt(mcSA_KartenStrasse) ? mcSA_KartenStrasse : mcSA_SpielerStrasse;
      // The field is read again on purpose: where it carries both a footpath and a road, the
      // footpath piece just laid counts as another kind on this axis and keeps the road piece out.
      if ((feld.getFeld().getStrasseConst().getAlleStueckeVonAnderenArten(art) & achse) == 0)
      {
        const CFeldErweitert vorher(feld);
        feld.getFeldNichtConst().addStrasse(art, richtung.getBitWert4());
        veraenderungen.emplace_back(feld, vorher);
      }
    }
  }
  meldeAnschlussfelder(*map, veraenderungen);
}

// Removes the pieces pointing at the area whatever their kind and whoever laid them, not only
// those from erstelleZugaengeAufAnschlussfeldern.
void CGebaeudeFabrik::entferneZugaengeAufAnschlussfeldern(const CGebaeudeTyp & typ, const CKoordinate & koordinate)
{
  CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr;
  if (map == nullptr)
    return;
  CMap::TVeraenderungsListe veraenderungen;
  const CBauFlaeche flaeche(map, koordinate, typ);
  CBauFlaecheNachbarIterator feld(map, flaeche);
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    if (!map->istFeldKoordinateTeilDerMap(feld.getKoordinate()))
      continue;
    const CHimmelsRichtung richtung = ermittleRichtungZumGebaeude(koordinate, typ, feld);
    // Fields without a piece in that direction are passed over, so the list names only fields that
    // really change and may stay empty.
    if ((feld.getFeld().getStrasseConst().getStrassenStueckAllerArten() & richtung.getBitWert4()) == 0)
      continue;
    const CFeldErweitert vorher(feld);
    feld.getFeldNichtConst().loescheStrassenStueckSaemtlicherStrassenArten(richtung.getBitWert4());
    veraenderungen.emplace_back(feld, vorher);
  }
  meldeAnschlussfelder(*map, veraenderungen);
}

// Requires a running simulation; both callers have already returned if there is none. An empty
// list fires nothing.
void CGebaeudeFabrik::meldeAnschlussfelder(CMap & map, const std::list<CMapVeraenderung> & veraenderungen)
{
  if (veraenderungen.empty())
    return;
  // The path networks lay these fields anew, and with them go the entries of every other building
  // that stands beside the same field (an office beside a new hotel's site); told that paths were
  // built there, those buildings join the new nodes again.
  map.ausloesenEreignisAenderungFelder(veraenderungen);
  getSimulation().loeseEreignisAusStrasseGebaut(veraenderungen);
}

// --- events ----------------------------------------------------------------------------------------

CGebaeudeFabrik::TGebaeudeEreignis & CGebaeudeFabrik::msEreignisGebaeudeWurdeErstellt()
{
  // Created at the first call and shared by the whole class, so listeners can register before a
  // factory exists and stay registered when one is replaced.
  static TGebaeudeEreignis ereignis;
  return ereignis;
}

CGebaeudeFabrik::TGebaeudeEreignis & CGebaeudeFabrik::msEreignisGebaeudeWirdRecycled()
{
  static TGebaeudeEreignis ereignis;
  return ereignis;
}

void CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(TGebaeudeVerbindung * verbindung)
{
  msEreignisGebaeudeWurdeErstellt().anmelden(verbindung);
}

void CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWurdeErstellt(TGebaeudeVerbindung * verbindung)
{
  msEreignisGebaeudeWurdeErstellt().abmelden(verbindung);
}

void CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(TGebaeudeVerbindung * verbindung)
{
  msEreignisGebaeudeWirdRecycled().anmelden(verbindung);
}

void CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(TGebaeudeVerbindung * verbindung)
{
  msEreignisGebaeudeWirdRecycled().abmelden(verbindung);
}

// Unlike the two static events, this one is a member: a connection belongs to this one factory and
// has to be made again for the next.
void CGebaeudeFabrik::anmeldenAnEreignisKompositumErstelltOderZerstoert(TGebaeudeVerbindung * verbindung)
{
  mEreignisKompositumErstelltOderZerstoert.anmelden(verbindung);
}

void CGebaeudeFabrik::abmeldenVonEreignisKompositumErstelltOderZerstoert(TGebaeudeVerbindung * verbindung)
{
  mEreignisKompositumErstelltOderZerstoert.abmelden(verbindung);
}
