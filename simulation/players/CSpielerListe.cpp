#include "simulation/players/CSpielerListe.h"

#include "foundation/CID.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <set>
#include <string>

CSpielerListe::CSpielerListe() = default;

CSpielerListe::CSpielerListe(const CSpielerListe & andere) : mListe(andere.mListe) {}

CSpielerListe & CSpielerListe::operator=(const CSpielerListe & andere)
{
  mListe = andere.mListe;
  return *this;
}

CSpielerListe::CSpielerListe(CSpielerListe &&) noexcept = default;
CSpielerListe & CSpielerListe::operator=(CSpielerListe &&) noexcept = default;

CSpielerListe::~CSpielerListe() { loescheAlle(); }

void CSpielerListe::uebernimm(std::unique_ptr<ISpieler> spieler)
{
  if (spieler != nullptr && !besitzt(spieler.get()))
    mEigene.push_back(std::move(spieler));
}

bool CSpielerListe::besitzt(const ISpieler * spieler) const
{
  return std::any_of(mEigene.begin(), mEigene.end(),
                     [spieler](const std::unique_ptr<ISpieler> & eigener) { return eigener.get() == spieler; });
}

std::unique_ptr<ISpieler> CSpielerListe::gibAb(const ISpieler * spieler)
{
  auto eintrag = std::find_if(mEigene.begin(), mEigene.end(),
                              [spieler](const std::unique_ptr<ISpieler> & eigener) { return eigener.get() == spieler; });
  if (eintrag == mEigene.end())
    return nullptr;
  std::unique_ptr<ISpieler> abgegeben = std::move(*eintrag);
  mEigene.erase(eintrag);
  return abgegeben;
}

void CSpielerListe::loesche(ISpieler * spieler)
{
  // Out of the owned ones before the destructor runs: it may make an heir, which the list takes on.
  std::unique_ptr<ISpieler> weg = gibAb(spieler);
  weg.reset();
}

bool CSpielerListe::existiert(ISpieler * spieler) const
{
  return std::find(mListe.begin(), mListe.end(), spieler) != mListe.end();
}

ISpieler * CSpielerListe::getSpieler(const CID & id) const
{
  for (ISpieler * spieler : mListe)
    if (spieler != nullptr && spieler->getObjektID().getText() == id.getText())
      return spieler;
  return nullptr;
}

ISpieler * CSpielerListe::getSpielerNachSpieler(ISpieler * spieler) const
{
  auto eintrag = std::find(mListe.begin(), mListe.end(), spieler);
  if (eintrag == mListe.end())
    return spieler;
  ++eintrag;
  return eintrag == mListe.end() ? mListe.front() : *eintrag;
}

void CSpielerListe::loescheAlle()
{
  while (!mListe.empty() || !mEigene.empty())
  {
    if (mListe.empty())
    {
      std::unique_ptr<ISpieler> ungelistet = std::move(mEigene.back());
      mEigene.pop_back();
      ungelistet.reset();
      continue;
    }
    ISpieler * erster = mListe.front();
    if (erster == nullptr)
    {
      mListe.pop_front();
      continue;
    }
    loesche(erster);
    // A player that did not take itself out, or one owned elsewhere, only leaves the order.
    mListe.remove(erster);
  }
}

std::ostream & operator<<(std::ostream & aus, const CSpielerListe & liste)
{
  aus << "SpielerListe: {\n";
  for (const ISpieler * spieler : liste)
    if (spieler != nullptr)
    {
      spieler->speichern(aus);
      aus << '\n';
    }
  return aus << "}\n";
}

namespace
{
// Skips the rest of a player's text up to its closing parenthesis: a ")" that follows a blank
// outside a quoted name. False when the input ends first.
bool ueberspringeSpielerText(std::istream & ein)
{
  bool imText = false;
  char vorher = ' ';
  char zeichen = 0;
  while (ein.get(zeichen))
  {
    if (zeichen == '"')
      imText = !imText;
    else if (!imText && zeichen == ')' && std::isspace(static_cast<unsigned char>(vorher)))
      return true;
    vorher = zeichen;
  }
  return false;
}
} // namespace

std::istream & operator>>(std::istream & ein, CSpielerListe & liste)
{
  liste.loescheAlle();
  std::string kopf;
  char zeichen = 0;
  if (!(ein >> kopf >> zeichen))
    return ein;
  std::set<std::string> gelesen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return ein;
    ein.putback(zeichen);
    if (const ASpieler * spieler = ASpieler::newSpieler(ein))
    {
      if (!ein)
        return ein;
      // Buildings, offices, staff and messages name their player by identity: a second player under
      // one would take the first one's office and seat (a second local player even replaces the
      // first, so the list alone does not show it).
      if (!gelesen.insert(spieler->getObjektID().getText()).second)
      {
        CSpielstandPruefung::fehler(ein, "Spieler " + spieler->getObjektID().getText() +
                                           " steht zweimal in der Spielerliste");
        return ein;
      }
      continue;
    }
    if (!ein)
      return ein;
    if (!ueberspringeSpielerText(ein))
      return ein;
  }
  return ein;
}
