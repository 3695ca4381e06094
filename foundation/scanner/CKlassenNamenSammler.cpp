/*
 * Reads a folder's headers in three separate passes and fills one set of class names in each.
 * Every pass goes through durchlaufeHeader, which opens the files and hands each to a collecting
 * method; that method returns its finds as a set, and a filter decides which of them reach the
 * target set. The first two passes take everything, the third only types that the first has
 * recorded. No pass empties its target set, so a repeated parse adds to the earlier results.
 */
#include "foundation/scanner/CKlassenNamenSammler.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/CVerzeichnisAusleser.h"
#include "foundation/scanner/AParser.h"

CKlassenNamenSammler::CKlassenNamenSammler() : CKlassenNamenSammler(CDateiName()) {}

CKlassenNamenSammler::CKlassenNamenSammler(const CDateiName & verzeichnis)
    : mVerzeichnis(verzeichnis), mAnfangsBuchstaben(AParser::mKorrekteAnfangsBuchstabenFuerKlassenNamen),
      mFalscheEndBuchstaben(AParser::mFalscheEndBuchstabenFuerKlassenNamen)
{
}

void CKlassenNamenSammler::exkludiereDatei(const std::string & dateiName)
{
  mExklusionen.insert(mVerzeichnis.getName() + dateiName);
}

void CKlassenNamenSammler::parse()
{
  // This pass has to finish over all headers before the attribute pass starts: an attribute's
  // class may be declared in a header that is listed later, and its type would be dropped as
  // unknown.
  sucheAlleKlassenNamen();
  sucheAlleKlassenMitSchreibOperatoren();
  sucheAlleKlassenDieAttributeInAnderenKlassenSind();
}

void CKlassenNamenSammler::parseKlasse(std::istream & /*ein*/) {}

std::set<std::string> CKlassenNamenSammler::getAlleAttributsKlassenOhneOperatoren() const
{
  // The attribute classes minus those with an output operator.
  std::set<std::string> ohne;
  for (const std::string & klasse : mAttributsKlassen)
    if (mKlassenMitSchreibOperatoren.count(klasse) == 0)
      ohne.insert(klasse);
  return ohne;
}

std::list<CDateiName> CKlassenNamenSammler::getHeaderDateiNamen() const { return getDateiNamen("*.h"); }

std::list<CDateiName> CKlassenNamenSammler::getSourceDateiNamen() const { return getDateiNamen("*.cpp"); }

std::list<CDateiName> CKlassenNamenSammler::getDateiNamen(const std::string & maske) const
{
  // An empty folder name would list the working directory.
  if (mVerzeichnis.getName().empty())
    return {};
  CVerzeichnisAusleser ausleser;
  ausleser.setVerzeichnis(mVerzeichnis);
  ausleser.setMaske(maske);
  ausleser.berechneDateiNamenListe();
  return ausleser.getDateiNamenListe();
}

bool CKlassenNamenSammler::istKorrekterKlassenName(const std::string & wort) const
{
  return wort.size() >= 4 && mAnfangsBuchstaben.find(wort.front()) != std::string::npos &&
         mFalscheEndBuchstaben.find(wort.back()) == std::string::npos && wort.find(':') == std::string::npos;
}

bool CKlassenNamenSammler::istAttributBezeichner(const std::string & wort)
{
  // The length test refuses a lone ";", and the second ending refuses a method declaration:
  // "mName;" passes, "oeffne();" does not.
  return wort.size() >= 2 && endetStringMit(wort, ";") && !endetStringMit(wort, ");");
}

bool CKlassenNamenSammler::endetStringMit(const std::string & text, const std::string & ende)
{
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

namespace
{
// The next word, emptied when the text has ended, so no word is taken twice.
bool sammlerLeseWort(std::istream & ein, std::string & wort)
{
  wort.clear();
  return static_cast<bool>(ein >> wort);
}
} // namespace

std::set<std::string> CKlassenNamenSammler::sammeleKlassenNamen(std::istream & ein) const
{
  std::set<std::string> namen;
  std::string wort;
  while (sammlerLeseWort(ein, wort))
  {
    // When no word follows "class", the read fails and the loop's own read then ends the search.
    if (wort != "class" || !sammlerLeseWort(ein, wort))
      continue;
    // "class CDatei;" is a forward declaration, and a word such as "TWert>" after "class" belongs
    // to a template parameter list; neither declares a class body.
    if (endetStringMit(wort, ";") || endetStringMit(wort, ",") || endetStringMit(wort, ">"))
      continue;
    // For "class BRODMIN_API CKlasse" the first follower ends in "API", so the next word,
    // "CKlasse", is recorded. Leaving the loop when that word is missing keeps the emptied word
    // out of the set.
    if (endetStringMit(wort, "API") && !sammlerLeseWort(ein, wort))
      break;
    namen.insert(wort);
  }
  return namen;
}

std::set<std::string> CKlassenNamenSammler::sammeleSchreibOperatoren(std::istream & ein) const
{
  std::set<std::string> namen;
  std::string wort;
  while (sammlerLeseWort(ein, wort))
  {
    if (wort != "operator<<(" && wort != "operator<<")
      continue;
    // Stream type, "&", stream name, then "const" or the class.
    for (int i = 0; i < 4; ++i)
      sammlerLeseWort(ein, wort);
    // In "operator<<( std::ostream & aus, const CKlasse & klasse )" the fourth read stops at
    // "const" and this one yields "CKlasse". If the text ends on the way, the word is empty and
    // fails the length test below.
    if (wort == "const")
      sammlerLeseWort(ein, wort);
    if (istKorrekterKlassenName(wort))
      namen.insert(wort);
  }
  return namen;
}

std::set<std::string> CKlassenNamenSammler::sammeleAttribute(std::istream & ein) const
{
  std::set<std::string> typen;
  std::string wort;
  std::string attribut;
  while (sammlerLeseWort(ein, wort))
  {
    // The second word is read only after a possible type word, so "CDateiName mVerzeichnis;" is
    // taken as a pair and yields "CDateiName". In "CDateiName & name" the follower is "&", and
    // nothing is recorded.
    if (!istKorrekterKlassenName(wort) || !sammlerLeseWort(ein, attribut))
      continue;
    if (istAttributBezeichner(attribut))
      typen.insert(wort);
  }
  return typen;
}

// The template can be defined here because it is private and used only by the three methods below.
// sammele is a pointer to a member function, hence the call through this->*.
template <typename TSammeln, typename TFilter>
void CKlassenNamenSammler::durchlaufeHeader(TSammeln sammele, TFilter nimm, std::set<std::string> & ziel) const
{
  for (const CDateiName & name : getHeaderDateiNamen())
  {
    if (!name.existiertDatei() || istExkludiert(name))
      continue;
    // Opened anew for each header and pass, since a collecting method reads its stream to the end.
    CDatei datei(name);
    if (!datei.is_open())
    {
      CLog::fehler("Quelldatei " + name.getName() + " kann nicht gelesen werden und wird uebergangen");
      continue;
    }
    for (const std::string & gefunden : (this->*sammele)(datei))
      if (nimm(gefunden))
        ziel.insert(gefunden);
  }
}

void CKlassenNamenSammler::sucheAlleKlassenNamen()
{
  durchlaufeHeader(&CKlassenNamenSammler::sammeleKlassenNamen, [](const std::string &) { return true; }, mAlleKlassen);
}

void CKlassenNamenSammler::sucheAlleKlassenMitSchreibOperatoren()
{
  durchlaufeHeader(&CKlassenNamenSammler::sammeleSchreibOperatoren, [](const std::string &) { return true; },
                   mKlassenMitSchreibOperatoren);
}

void CKlassenNamenSammler::sucheAlleKlassenDieAttributeInAnderenKlassenSind()
{
  // Words that merely look like a type are dropped here unless the first pass has found a class of
  // that name.
  durchlaufeHeader(&CKlassenNamenSammler::sammeleAttribute,
                   [this](const std::string & typ) { return istInAlleKlassenEnthalten(typ); }, mAttributsKlassen);
}
