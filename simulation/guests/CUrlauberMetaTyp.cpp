/*
 * Keeps the guest meta types, each a name with a list of guest type names, in one static map that
 * owns them. Loading reads a braced list, refuses unsuitable records with a logged reason and
 * stores the others by name. Guest types that do not exist can then be struck from the lists,
 * after which a meta type is looked up by name or by one of its types and draws a type name at
 * random. References and pointers handed out point into the map, so they hold only until their
 * entry is replaced or the map is emptied.
 */
#include "simulation/guests/CUrlauberMetaTyp.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "simulation/core/KUrlauber.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

namespace
{
// The comfort classes the game's guests come in.
struct CSpielKomfortKlassen : KUrlauber
{
  static constexpr int mcKleinste = mcUrlauberKomfortKlassePauschal;
  static constexpr int mcGroesste = mcUrlauberKomfortKlasseExklusiv;
};
} // namespace

CUrlauberMetaTyp::TMap & CUrlauberMetaTyp::exemplare()
{
  static TMap karte;
  return karte;
}

int CUrlauberMetaTyp::leseUrlauberMetaTypenEin(std::istream & ein)
{
  // An empty reason means accepted, so this form adds no condition to the general checks.
  return leseUrlauberMetaTypenEin(ein, [](const CUrlauberMetaTyp &) { return std::string(); });
}

int CUrlauberMetaTyp::leseUrlauberMetaTypenEin(std::istream & ein,
                                              const std::function<std::string(const CUrlauberMetaTyp &)> & warumNicht)
{
  int angenommen = 0;
  CZeilenZaehler zeilen;
  // A broken record has named its fault and line; what follows it would be read askew.
  const bool ganz = leseGanzeKlammerListe(ein, "die Urlauber-Metatypen", [&]() {
    auto metaTyp = std::unique_ptr<CUrlauberMetaTyp>(new CUrlauberMetaTyp);
    // Taken before the name is read, so later messages point to where the record begins, not where
    // it ends.
    metaTyp->mZeile = zeilen.zeile(ein);
    if (!(ein >> *metaTyp))
      return false;
    // The comfort class is the name's last digit.
    const int klasse = metaTyp->getKomfortKlasse();
    // The checks run in this order, so `warumNicht` sees only records that name a type and have a
    // class from 0 to 5. A name ending in 7 is refused before it.
    const std::string grund = metaTyp->mUrlauberTypNamen.empty() ? std::string("nennt keinen Urlaubertyp")
                              : klasse > 5 ? "hat die Komfortklasse " + std::to_string(klasse) + ", es gibt nur 0 bis 5"
                                           : warumNicht(*metaTyp);
    if (!grund.empty())
    {
      meldeEintragsFehler(ein, "der Urlauber-Metatyp " + metaTyp->mName.substr(0, 80) + " " + grund +
                                       " und wird nicht aufgenommen",
                                metaTyp->mZeile);
      // The refused record was read to its end, so the list goes on with the next one.
      return true;
    }
    TMap & karte = exemplare();
    auto eintrag = karte.find(metaTyp->mName);
    // A later record of the same name replaces the earlier one, which is deleted. Both are
    // counted, so the result can exceed the number of entries in the map.
    if (eintrag != karte.end())
    {
      delete eintrag->second;
      eintrag->second = metaTyp.release();
    }
    else
    {
      // The name is copied first because the arguments of emplace have no fixed order: after
      // release() the pointer is null and its name out of reach.
      const std::string name = metaTyp->mName;
      karte.emplace(name, metaTyp.release());
    }
    ++angenommen;
    return true;
  });
  if (ganz)
    pruefeDateiEnde(ein, "die Urlauber-Metatypen");
  return angenommen;
}

int CUrlauberMetaTyp::leseUrlauberMetaTypenDatei()
{
  const CDateiName name("%Data%UrlauberMetaTypen.dat");
  dateiFehler().clear();
  CDatei datei;
  // Without its meta types no guest would ever come: the game is not the one its data describe.
  if (!oeffnePflichtDatei(datei, name))
  {
    dateiFehler() = getLetztenPflichtDateiFehler().empty() ? name.getName() : getLetztenPflichtDateiFehler();
    return 0;
  }
  // Remembered beyond this call, since entferneUnbekannteUrlauberTypen names the file in its
  // messages after it was read.
  dateiName() = name.getName();
  const CLeseQuelle quelle(name.getName(), "UrlauberMetaTypen");
  // The game's guests come in the comfort classes 3 to 5: a meta type of another class would never
  // be drawn for a class's guests, yet would count in every mixture's sum.
  const int angenommen = leseUrlauberMetaTypenEin(datei, [](const CUrlauberMetaTyp & metaTyp) {
    // A name ending in 2 passes the general check for 0 to 5 but is refused here.
    const int klasse = metaTyp.getKomfortKlasse();
    return klasse >= CSpielKomfortKlassen::mcKleinste && klasse <= CSpielKomfortKlassen::mcGroesste
             ? std::string()
             : "nennt keine Komfortklasse des Spiels (" + std::to_string(CSpielKomfortKlassen::mcKleinste) + " bis " +
                 std::to_string(CSpielKomfortKlassen::mcGroesste) + ")";
  });
  // A file that opens but yields no accepted record is treated as a failed mandatory file too.
  if (angenommen == 0)
  {
    meldePflichtDateiFehler(name.getName(), "sie nennt keinen lesbaren Urlauber-Metatyp");
    dateiFehler() = getLetztenPflichtDateiFehler();
  }
  return angenommen;
}

std::string & CUrlauberMetaTyp::dateiFehler()
{
  static std::string fehler;
  return fehler;
}

void CUrlauberMetaTyp::meldeDateiFehlerErneut()
{
  if (!dateiFehler().empty())
    meldePflichtDateiFehlerErneut(dateiFehler());
}

std::string & CUrlauberMetaTyp::dateiName()
{
  static std::string name = "UrlauberMetaTypen";
  return name;
}

void CUrlauberMetaTyp::entferneUnbekannteUrlauberTypen(const std::function<bool(const std::string &)> & gibtEs,
                                                       const std::function<std::string(const std::string &)> & hinweis)
{
  // Name and line are captured under new names because a C++17 lambda cannot capture structured
  // bindings directly. A meta type that loses its last guest type stays in the map with an empty
  // list.
  for (auto & [name, metaTyp] : exemplare())
    metaTyp->mUrlauberTypNamen.remove_if([&, &metaName = name, &zeile = metaTyp->mZeile](const std::string & typ) {
      if (gibtEs(typ))
        return false;
      CLog::fehler("Datei " + dateiName() + ": Block " + metaName +
                   (zeile > 0 ? ", Zeile " + std::to_string(zeile) : std::string()) + ": den Urlaubertyp \"" + typ +
                   "\" gibt es nicht; er wird nicht gewaehlt" + (hinweis ? hinweis(typ) : std::string()));
      return true;
    });
}

void CUrlauberMetaTyp::loechsAlleMataTypen()
{
  // The map holds plain pointers, so clearing it alone would leak the objects. The null meta type
  // is not in the map and outlives this.
  for (auto & [name, metaTyp] : exemplare())
    delete metaTyp;
  exemplare().clear();
  dateiFehler().clear();
}

const CUrlauberMetaTyp & CUrlauberMetaTyp::getNullMetaTyp()
{
  // Lives outside the map, so getExemplar can return a valid reference even for an unknown name.
  static const CUrlauberMetaTyp nullMetaTyp;
  return nullMetaTyp;
}

const CUrlauberMetaTyp & CUrlauberMetaTyp::getExemplar(const std::string & name)
{
  auto eintrag = exemplare().find(name);
  if (eintrag != exemplare().end())
    return *eintrag->second;
  CLog::fehler("Urlauber-Metatyp \"" + name + "\" gibt es nicht");
  return getNullMetaTyp();
}

const CUrlauberMetaTyp * CUrlauberMetaTyp::getMetaTyp(const std::string & typName)
{
  // If several meta types list the same guest type, the first in the map's order wins.
  for (const auto & [name, metaTyp] : exemplare())
    for (const std::string & typ : metaTyp->mUrlauberTypNamen)
      if (typ == typName)
        return metaTyp;
  return nullptr;
}

int CUrlauberMetaTyp::getKomfortKlasse() const
{
  // back() needs a name that is not empty. "X5" gives 5 and "X13" gives 3, while a name without a
  // final digit gives 0, the same as one ending in 0.
  if (mName.empty() || mName.back() < '0' || mName.back() > '9')
    return 0;
  return mName.back() - '0';
}

std::string CUrlauberMetaTyp::getZufaelligenUrlauberTypNamen() const
{
  // Drawn before the list is checked, so an empty list uses up a random number as well and the
  // later draws do not shift.
  const int zufall = getNaechsterZufallSimu("CUrlauberMetaTyp::getZufaelligenUrlauberTypNamen");
  const auto anzahl = static_cast<int>(mUrlauberTypNamen.size());
  if (anzahl == 0)
  {
    CLog::fehler("Urlauber-Metatyp \"" + mName + "\" hat keinen Urlaubertyp zur Auswahl");
    return std::string();
  }
  // Counted from the back, as every random choice among list entries of the guests.
  auto position = mUrlauberTypNamen.begin();
  // With 3 entries, a draw of 6 leaves remainder 0 and picks the last entry; a draw of 7 leaves 1
  // and picks the middle one.
  std::advance(position, anzahl - 1 - zufall % anzahl);
  return *position;
}

bool CUrlauberMetaTyp::operator<(const CUrlauberMetaTyp & anderer) const
{
  // std::string compares its bytes as char, which is signed here; names with bytes such as 0xE4
  // must sort the same on every machine.
  const std::size_t n = std::min(mName.size(), anderer.mName.size());
  for (std::size_t i = 0; i < n; ++i)
  {
    const auto a = static_cast<unsigned char>(mName[i]), b = static_cast<unsigned char>(anderer.mName[i]);
    if (a != b)
      return a < b;
  }
  // When one name begins with the other, the shorter sorts first: "Ab" before "Abc".
  return mName.size() < anderer.mName.size();
}

std::istream & operator>>(std::istream & ein, CUrlauberMetaTyp & metaTyp)
{
  // Reading into a used object must replace its list, not lengthen it.
  metaTyp.mUrlauberTypNamen.clear();
  if (!(ein >> metaTyp.mName))
    return ein;
  const std::string was = "der Urlauber-Metatyp " + metaTyp.mName.substr(0, 80);
  // A brace where the name stands: a record lost its name or the list before it its closing brace.
  if (metaTyp.mName.find_first_of("{}") != std::string::npos)
  {
    verletzeLeseRegel(ein, was + ": eine Klammer steht, wo ein Name stehen muss");
    return ein;
  }
  leseGanzeKlammerListe(ein, was + ": die Liste seiner Urlaubertypen", [&]() {
    std::string typ;
    if (!(ein >> typ))
      return false;
    // Read as a name, an opening brace would swallow the next record into this one's list.
    if (typ.find('{') != std::string::npos)
    {
      verletzeLeseRegel(ein, was + ": \"}\" fehlt vor \"" + typ.substr(0, 40) + "\"");
      return false;
    }
    metaTyp.mUrlauberTypNamen.push_back(typ);
    return true;
  });
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp & metaTyp)
{
  aus << metaTyp.getName() << " { ";
  // The blank after each name is part of the format: the reader takes words up to white space, so
  // a brace set directly behind a name would become part of it.
  for (const std::string & typ : metaTyp.getUrlauberTypNamen())
    aus << typ << " ";
  return aus << " } ";
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberMetaTyp * metaTyp)
{
  return aus << (metaTyp != nullptr ? metaTyp->getName() : std::string()) << " ";
}

std::istream & operator>>(std::istream & ein, const CUrlauberMetaTyp *& metaTyp)
{
  std::string name;
  // An unknown name yields the address of the null meta type, not a null pointer; if no name can
  // be read, the pointer keeps its old value.
  if (ein >> name)
    metaTyp = &CUrlauberMetaTyp::getExemplar(name);
  return ein;
}
