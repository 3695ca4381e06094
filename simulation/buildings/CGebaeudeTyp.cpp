/*
 * Describes one kind of building: its size, prices, demands, add-ons and prerequisites, plus four
 * exchangeable strategies that answer what it is and where it may stand. Reading runs in two
 * steps: operator>> takes the values and both name lists, then setzeGebaeudeTypStrategien takes
 * the strategy block, and a failed stream marks the type as refused. operator<< writes both parts
 * in that same order, so the three must be changed together. Elsewhere a type is referred to by
 * its name alone, which getGebaeudeTyp turns back into the type.
 */
#include "simulation/buildings/CGebaeudeTyp.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/buildings/AGebaeudeTypStrategie.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTypStrategieFusswegAnschluss.h"
#include "simulation/buildings/CGebaeudeTypStrategieIstNichtWeltenSpezifisch.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypKeiner.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundNormal.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"

#include <array>
#include <istream>
#include <limits>
#include <ostream>

namespace
{
const std::string ckGebaeudeTypPrototypID = "GebaeudeTyp";

// The prefix must be given in capitals, since only the name is converted. "Baustelle 2x2" begins
// with "BAUSTELLE"; "Bau" is shorter than the prefix and fails at once.
bool gebaeudeTypNameBeginntMit(const std::string & name, const std::string & praefixGross)
{
  return name.size() >= praefixGross.size() && UpperCaseString(name.substr(0, praefixGross.size())) == praefixGross;
}
} // namespace

// Each strategy slot gets a default here, so the questions passed on to the strategies need no
// null check, even for a type whose reading failed.
CGebaeudeTyp::CGebaeudeTyp()
  : CPrototyp(ckGebaeudeTypPrototypID), mGebaeudeTypName("generischerGebaeudeTyp"),
    mpWegAnschlussStrategie(std::make_unique<CGebaeudeTypStrategieFusswegAnschluss>()),
    mpUntergrundStrategie(std::make_unique<CGebaeudeTypStrategieUntergrundNormal>()),
    mpTypStrategie(std::make_unique<CGebaeudeTypStrategieTypKeiner>()),
    mpWeltenSpezifischStrategie(std::make_unique<CGebaeudeTypStrategieIstNichtWeltenSpezifisch>())
{
  setPreisNiveaus(mEintrittsPreis);
}

CGebaeudeTyp::CGebaeudeTyp(std::istream & ein) : CGebaeudeTyp()
{
  // The strategy block follows the values directly in the stream, so it is tried only if they were
  // read without failure. The caller learns of a refusal from the state of the stream.
  if (ein >> *this)
    setzeGebaeudeTypStrategien(ein);
}

// The strategies are cloned because each type owns its own. Members are copied by name: a new
// field that is not added here silently starts with its default in the copy.
CGebaeudeTyp::CGebaeudeTyp(const CGebaeudeTyp & anderer)
  : CPrototyp(anderer), KUntergrund(anderer), ANorveltManagerKlient(anderer),
    mGebaeudeTypName(anderer.mGebaeudeTypName), mAusdehnungNO(anderer.mAusdehnungNO),
    mAusdehnungSO(anderer.mAusdehnungSO), mUntergrundWirdBenoetigt(anderer.mUntergrundWirdBenoetigt),
    mAnsprueche(anderer.mAnsprueche), mBefriedigung(anderer.mBefriedigung), mKapazitaet(anderer.mKapazitaet),
    mBauPreis(anderer.mBauPreis), mUnterhalt(anderer.mUnterhalt), mEintrittsPreis(anderer.mEintrittsPreis),
    mBauzeit(anderer.mBauzeit), mKomfortKlasse(anderer.mKomfortKlasse), mAufenthaltszeit(anderer.mAufenthaltszeit),
    mAddOnNamenListe(anderer.mAddOnNamenListe),
    mErstBaubarWennGebaeudeVorhandenListe(anderer.mErstBaubarWennGebaeudeVorhandenListe),
    mpWegAnschlussStrategie(anderer.mpWegAnschlussStrategie->clone()),
    mpUntergrundStrategie(anderer.mpUntergrundStrategie->clone()), mpTypStrategie(anderer.mpTypStrategie->clone()),
    mpWeltenSpezifischStrategie(anderer.mpWeltenSpezifischStrategie->clone())
{
  // The price levels are worked out again from the copied entry price.
  setPreisNiveaus(mEintrittsPreis);
}

// Takes the type out of the ID map, so that a later lookup cannot return a pointer to a destroyed
// type.
CGebaeudeTyp::~CGebaeudeTyp() { entferneDichAusIDMap(); }

int CGebaeudeTyp::getEintrittsPreis(int preisNiveau) const
{
  // A level outside the list, such as -1 or 3, gets the price for PN_Mittel and is not treated as
  // an error.
  if (preisNiveau < 0 || preisNiveau >= static_cast<int>(mEintrittsPreise.size()))
    preisNiveau = PN_Mittel;
  return mEintrittsPreise[static_cast<std::size_t>(preisNiveau)];
}

// Decided by the name and not by a strategy, so renaming a type can change the answer, and with it
// the capacity that operator>> sets.
bool CGebaeudeTyp::istBaustelle() const { return gebaeudeTypNameBeginntMit(getName(), "BAUSTELLE"); }

bool CGebaeudeTyp::istAbrissstelle() const { return gebaeudeTypNameBeginntMit(getName(), "ABRISS"); }

void CGebaeudeTyp::setPreisNiveaus(int basisPreis)
{
  // Emptied first, so that the list holds three levels however often this is called. They stand in
  // the order cheap, middle, dear, and the casts cut off fractions: an entry price of 10 gives 7,
  // 10 and 12.
  mEintrittsPreise.clear();
  mEintrittsPreise.push_back(static_cast<std::int32_t>(basisPreis * 0.75));
  mEintrittsPreise.push_back(mEintrittsPreis);
  mEintrittsPreise.push_back(static_cast<std::int32_t>(basisPreis * 1.25));
}

bool CGebaeudeTyp::hatAddOn(const std::string & addOnName) const
{
  // Upper and lower case do not matter: both sides are converted before they are compared.
  const std::string gesucht = UpperCaseString(addOnName);
  for (const std::string & name : mAddOnNamenListe)
    if (UpperCaseString(name) == gesucht)
      return true;
  return false;
}

std::string CGebaeudeTyp::getTypStrategieName() { return mpTypStrategie->getName(); }

void CGebaeudeTyp::serialisiereNach(std::ostream & aus) const { aus << mGebaeudeTypName << ' '; }

void CGebaeudeTyp::serialisiereVon(std::istream &) {}

// The first match decides, so the order of the questions counts if a strategy says yes to more
// than one. A type that fits none gets an empty text.
CText CGebaeudeTyp::getGebaeudeKategorieName() const
{
  if (istHotel())
    return CText("Hotel");
  if (istGaststaette())
    return CText("Restaurant");
  if (istErholungsstaette())
    return CText("Erholung");
  if (istSpassstaette())
    return CText("Spass");
  if (istAbenteuerstaette())
    return CText("Abenteuer");
  if (istAttraktion())
    return CText("Attraktion");
  if (istFlughafen())
    return CText("Flughafen");
  if (istFeriantenInformation())
    return CText("Information");
  if (istNationalParkTurm())
    return CText("Nationalpark");
  return CText("");
}

// Here too the first match decides. A type that serves none of the five needs, such as a plain
// airport, gives BT_KeinBeduerfnis.
TBeduerfnisTypen CGebaeudeTyp::getBeduerfnis() const
{
  if (istGaststaette())
    return BT_Hunger;
  if (istSportstaette())
    return BT_Sport;
  if (istErholungsstaette())
    return BT_Erholung;
  if (istSpassstaette())
    return BT_Spass;
  if (istAbenteuerstaette())
    return BT_Abenteuer;
  return BT_KeinBeduerfnis;
}

// Created on the first call, so types that are statics can use it no matter which source file is
// initialised first.
TIDMap<CGebaeudeTyp> & CGebaeudeTyp::mGebaeudeTypListe()
{
  // Never destroyed: types that are statics themselves (the null type) leave it at program end.
  static TIDMap<CGebaeudeTyp> * liste = new TIDMap<CGebaeudeTyp>;
  return *liste;
}

const CGebaeudeTyp * CGebaeudeTyp::getGebaeudeTyp(const CText & name)
{
  // With a factory, its prototypes alone are searched; the ID map serves only while there is no
  // factory. The first type with the name wins, and the null type is tried last.
  if (mspGebaeudeFabrik != nullptr)
  {
    for (const CGebaeudeTyp * typ : mspGebaeudeFabrik->getPrototypListe())
      if (typ->mGebaeudeTypName == name)
        return typ;
  }
  else
  {
    for (const auto & eintrag : mGebaeudeTypListe())
      if (eintrag.second->mGebaeudeTypName == name)
        return eintrag.second;
  }
  // Sites of footprints without a site type stand on the null type and refer to it by its name.
  if (CNullGebaeudeTyp::getExemplar().mGebaeudeTypName == name)
    return &CNullGebaeudeTyp::getExemplar();
  return nullptr;
}

const CGebaeudeTyp * CGebaeudeTyp::getGebaeudeTyp(const CID & id)
{
  // "#0" is the written form of a reference to nothing, so it is answered without a search.
  if (id.getText() == "#0")
    return nullptr;
  return mGebaeudeTypListe().finde(id);
}

// This and the similar questions below are passed to whichever strategy sits in the slot at the
// moment; the type keeps no flags of its own for them.
bool CGebaeudeTyp::istNationalParkTurm() const { return mpTypStrategie->istNationalParkTurm(); }

bool CGebaeudeTyp::istWeltenSpezifisch() const { return mpWeltenSpezifischStrategie->istWeltenSpezifisch(); }

bool CGebaeudeTyp::istBaubarAufUntergrund(unsigned int untergrund) const
{
  return mpUntergrundStrategie->istBaubarAufUntergrund(untergrund);
}

bool CGebaeudeTyp::istBaubarAufHoehenStufe(int hoehe) const { return mpUntergrundStrategie->istBaubarAufHoehenStufe(hoehe); }

bool CGebaeudeTyp::istHotel() const { return mpTypStrategie->istHotel(); }

bool CGebaeudeTyp::istGaststaette() const { return mpTypStrategie->istGaststaette(); }

bool CGebaeudeTyp::istSportstaette() const { return mpTypStrategie->istSportstaette(); }

bool CGebaeudeTyp::istErholungsstaette() const { return mpTypStrategie->istErholungsstaette(); }

bool CGebaeudeTyp::istSpassstaette() const { return mpTypStrategie->istSpassstaette(); }

bool CGebaeudeTyp::istAbenteuerstaette() const { return mpTypStrategie->istAbenteuerstaette(); }

bool CGebaeudeTyp::istAttraktion() const { return mpTypStrategie->istAttraktion(); }

bool CGebaeudeTyp::istFlughafen() const { return mpTypStrategie->istFlughafen(); }

bool CGebaeudeTyp::istFeriantenInformation() const { return mpTypStrategie->istFeriantenInformation(); }

bool CGebaeudeTyp::istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const
{
  return mpWegAnschlussStrategie->istWegeAnschlussAufFeldVorhanden(feld);
}

// Comes from the same strategy that judged the field, so message and check fit together.
const std::string & CGebaeudeTyp::getWegAnschlussFehlermeldung() const
{
  return mpWegAnschlussStrategie->getMoeglicheFehlerMeldung();
}

void CGebaeudeTyp::setStrategie(const AGebaeudeTypStrategie & strategie)
{
  // Points to the slot that matches the strategy's category, so that one reset serves all four. A
  // category not listed here leaves the type unchanged.
  std::unique_ptr<AGebaeudeTypStrategie> * platz = nullptr;
  if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieWegAnschluss)
    platz = &mpWegAnschlussStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieUntergrund)
    platz = &mpUntergrundStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieTyp)
    platz = &mpTypStrategie;
  else if (strategie.getTyp() == AGebaeudeTypStrategie::mcKategorieWeltenSpezifisch)
    platz = &mpWeltenSpezifischStrategie;
  if (platz != nullptr)
    platz->reset(strategie.clone());
}

// Reads a block of strategy names in braces. Each name replaces the strategy of its own category,
// so their order is free, a second name of one category replaces the first, and a category not
// named keeps what it had. Strategies set before a failure stay set.
bool CGebaeudeTyp::setzeGebaeudeTypStrategien(std::istream & ein)
{
  const std::string was = "Gebaeudetyp " + getName() + ": die Strategien";
  if (schaueNaechstesZeichen(ein) != '{')
  {
    if (ein)
      leseMarke(ein, '{', was);
    // Set in either case, so that a missing block refuses the type even if the stream was still
    // good.
    ein.setstate(std::ios::failbit);
    return false;
  }
  // Tells an unknown name from a block that breaks off; without it, an unknown name would also be
  // logged as a missing closing brace.
  bool alleBekannt = true;
  const EListenEnde ende = leseKlammerListe(ein, [&]() {
    std::string name;
    // A name ends at white space, so a blank must stand before the closing brace: "Name}" would be
    // looked up as one word, brace included.
    if (!(ein >> name))
      return false;
    const AGebaeudeTypStrategie * strategie = AGebaeudeTypStrategie::getGebaeudeTypStrategie(name);
    if (strategie == nullptr)
    {
      verletzeNamensRegel(ein, name, "Gebaeudetyp " + getName() + ": die Strategie");
      alleBekannt = false;
      return false;
    }
    setStrategie(*strategie);
    return true;
  });
  if (!alleBekannt)
  {
    ein.setstate(std::ios::failbit);
    return false;
  }
  if (ende != EListenEnde::Geschlossen)
  {
    CLog::fehler("Gebaeudetyp \"" + getName() + "\": der Strategieblock endet vor seiner schliessenden Klammer");
    ein.setstate(std::ios::failbit);
    return false;
  }
  return true;
}

namespace
{
// Prices and upkeep are counted in int with factors (the dear price level is 1.25 times the entry
// price) and summed over many buildings: a hundred million leaves the arithmetic room.
constexpr long long mcGroessterGebaeudePreis = 100'000'000;
// A visit raises each need by ten times its satisfaction, up to the need's top: far more only
// tells of a broken number.
constexpr float mcGroessteBefriedigung = 1'000'000.0f;
} // namespace

std::istream & operator>>(std::istream & ein, CGebaeudeTyp & typ)
{
  std::string typName;
  if (!leseNameInAnfuehrungszeichen(ein, typName, "der Name eines Gebaeudetyps"))
    return ein;
  // Set before the numbers are read, because their error messages carry the name and istBaustelle
  // asks for it at the end.
  typ.mGebaeudeTypName.set(typName);
  // Each number is held to its range as it is read, so that a refusal names its line.
  const std::string name = "Gebaeudetyp " + typ.mGebaeudeTypName.getText() + ": ";
  const auto lies = [&](std::int32_t & wert, long long minimum, long long maximum, const char * was) {
    return leseZahlImBereich(ein, wert, minimum, maximum, name + was);
  };
  // The && chain stops at the first refused number, so later values are not read from the wrong
  // place. The minimum is 1 because a building with an extent of 0 would cover no field.
  bool gelesen = lies(typ.mAusdehnungNO, 1, 16, "die Ausdehnung nach NO") &&
                 lies(typ.mAusdehnungSO, 1, 16, "die Ausdehnung nach SO");
  int untergrund = 0;
  if (gelesen && leseZahlImBereich(ein, untergrund, 0, 1, name + "ob Untergrund gebraucht wird"))
    typ.mUntergrundWirdBenoetigt = untergrund == 1;
  // A brace lost in an edit would shift every value after it.
  if (ein && leseAnspruchsWerte(ein, typ.mAnsprueche, 0, 5, name + "ein Anspruch", EKlammern::Geschweift))
    leseBeduerfnisWerte(ein, typ.mBefriedigung, 0.0f, mcGroessteBefriedigung, name + "eine Befriedigung",
                        EKlammern::Geschweift);
  // Starts again from the state of the stream, which also takes in a failure in one of the two
  // brace blocks above.
  gelesen = ein && lies(typ.mKapazitaet, 0, 1'000'000, "die Kapazitaet") &&
            lies(typ.mBauPreis, 0, mcGroessterGebaeudePreis, "der Baupreis") &&
            lies(typ.mUnterhalt, 0, mcGroessterGebaeudePreis, "der Unterhalt") &&
            lies(typ.mEintrittsPreis, 0, mcGroessterGebaeudePreis, "der Eintrittspreis") &&
            lies(typ.mBauzeit, 0, CGebaeudeTyp::mcGroessteBauzeit, "die Bauzeit") &&
            lies(typ.mKomfortKlasse, 0, 5, "die Komfortklasse");
  // Read apart from the others because it is unsigned and may use the full 32 bits, while lies
  // takes signed numbers.
  if (gelesen)
    leseZahlImBereich(ein, typ.mAufenthaltszeit, 0u, std::numeric_limits<std::uint32_t>::max(),
                      name + "die Aufenthaltszeit");
  // Catches a refusal at any of the steps above; the lists are not read then.
  if (!ein)
  {
    // A refused type is still asked for its prices until it is dropped.
    typ.mEintrittsPreis = 0;
    // The field is set to 0 first, because setPreisNiveaus takes the middle level from it and not
    // from its argument.
    typ.setPreisNiveaus(0);
    return ein;
  }
  // Even the highest allowed price, 100,000,000, gives a dear level of 125,000,000, which still
  // fits into 32 bits.
  typ.setPreisNiveaus(typ.mEintrittsPreis);
  // Both lists are emptied, so reading into a type that already has entries replaces them instead
  // of adding to them.
  typ.mAddOnNamenListe.clear();
  typ.mErstBaubarWennGebaeudeVorhandenListe.clear();
  const bool listen =
    leseGanzeKlammerListe(ein, name + "die AddOns",
                      [&]() {
                        std::string addOn;
                        if (!(ein >> addOn))
                          return false;
                        // A word that holds a mark swallowed it: the list around it is not what it says.
                        if (addOn.find_first_of("{}\"") != std::string::npos)
                        {
                          // With "{ A B}" the second word read is "B}": its closing brace is lost
                          // to the list, so the reading is refused here instead of running on into
                          // the next block.
                          verletzeNamensRegel(ein, addOn, name + "das AddOn");
                          return false;
                        }
                        // Named here, with its line, and left out: the buildings are built without it.
                        if (!AGebaeudeDekorierer::istRegistriert(addOn))
                        {
                          // Cut to 80 characters, so that a damaged, endless word does not flood
                          // the message.
                          meldeEintragsFehler(ein, name + "das AddOn \"" + addOn.substr(0, 80) +
                                                     "\" gibt es nicht; Gebaeude werden ohne es gebaut");
                          // True means "go on": the remaining add-ons are still read.
                          return true;
                        }
                        typ.mAddOnNamenListe.push_back(addOn);
                        return true;
                      }) &&
    leseGanzeKlammerListe(ein, name + "die Voraussetzungen", [&]() {
      std::string voraussetzung;
      if (!leseNameInAnfuehrungszeichen(ein, voraussetzung, name + "eine Voraussetzung"))
        return false;
      // Stored as a name without looking it up, so a prerequisite may be a type that is read
      // later.
      typ.mErstBaubarWennGebaeudeVorhandenListe.emplace_back(voraussetzung);
      return true;
    });
  // Turns a refused list into a failed stream, which keeps the constructor from reading the
  // strategies.
  if (!listen)
    ein.setstate(std::ios::failbit);
  // Overrides the number that was read: a building site listed with a capacity of 20 still gets
  // 100. It has to come after the reading, or the value read would replace it.
  if (typ.istBaustelle())
    typ.mKapazitaet = 100;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp & typ)
{
  // The order of the output is the order in which operator>> reads; a value moved here must be
  // moved there as well.
  aus << typ.mGebaeudeTypName << '\n' << '\t' << typ.mAusdehnungNO << '\t' << typ.mAusdehnungSO << '\t' << '\n';
  aus << (typ.mUntergrundWirdBenoetigt ? 1 : 0) << '\n';
  aus << typ.mAnsprueche << '\n';
  aus << typ.mBefriedigung << '\n';
  // Widened to 64 bits so that one loop can take signed and unsigned values: a stay of
  // 4,294,967,295 would not fit into a signed 32-bit number.
  for (std::int64_t wert : {std::int64_t{typ.mKapazitaet}, std::int64_t{typ.mBauPreis}, std::int64_t{typ.mUnterhalt},
                            std::int64_t{typ.mEintrittsPreis}, std::int64_t{typ.mBauzeit},
                            std::int64_t{typ.mKomfortKlasse}, std::int64_t{typ.mAufenthaltszeit}})
    aus << '\t' << wert << '\n';
  aus << '\t' << "{ ";
  // The blank after each name separates it from the next one and from the closing brace, which the
  // reader would otherwise take as part of the word.
  for (const std::string & name : typ.mAddOnNamenListe)
    aus << name << ' ';
  aus << " }" << '\n';
  aus << '\t' << "{ ";
  for (const CText & name : typ.mErstBaubarWennGebaeudeVorhandenListe)
    aus << name << ' ';
  aus << " }" << '\n';
  // Written in the form that setzeGebaeudeTypStrategien reads, one name for each slot.
  aus << "{ " << typ.mpWegAnschlussStrategie->getName() << ' ' << typ.mpUntergrundStrategie->getName() << ' '
      << typ.mpTypStrategie->getName() << ' ' << typ.mpWeltenSpezifischStrategie->getName() << " }" << '\n';
  return aus;
}

std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp * const & typ)
{
  // A null pointer is written as an empty name instead of being followed.
  return aus << (typ ? typ->getGebaeudeTypName() : CText("")) << ' ';
}

// Reads the name of a type and looks it up. If no name can be read, the pointer stays as it was;
// if the name is unknown, the pointer becomes null and the stream fails, so callers should check
// the stream before they use it.
std::istream & operator>>(std::istream & ein, const CGebaeudeTyp *& typ)
{
  CText name;
  if (!(ein >> name))
    return ein;
  typ = CGebaeudeTyp::getGebaeudeTyp(name);
  if (typ == nullptr)
  {
    CLog::fehler("Gebaeudetyp \"" + name.getText() + "\" gibt es nicht");
    ein.setstate(std::ios::failbit);
  }
  return ein;
}
