/*
 * Turns the placement rule's short refusal into a German sentence that tells the player what to
 * do. Uneven land is answered at once; for the other two reasons beschreibe walks the area to the
 * first field the type refuses and builds the advice from that field's height or ground. Ground
 * and tool names come from the CLandWorte tables, indexed by ground kind. An empty result means
 * there is nothing to explain.
 */
#include "simulation/commands/CBodenAnforderung.h"

#include "foundation/KUntergrund.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CLandWorte.h"

#include <cctype>
#include <vector>

namespace
{
// Using-declarations in a struct are public, so the functions below can name these constants
// through KBodenArten even where KUntergrund keeps them for derived classes.
struct KBodenArten : KUntergrund
{
  using KUntergrund::mcUA_Anzahl;
  using KUntergrund::mcUA_Erde;
  using KUntergrund::mcUA_Fels;
  using KUntergrund::mcUA_Gras;
  using KUntergrund::mcUA_Meer;
  using KUntergrund::mcUA_Strand;
  using KUntergrund::mcUA_TopStrand;
};

// "a, b oder c"
std::string aufzaehlen(const std::vector<std::string> & teile)
{
  std::string text;
  // The first part gets no separator, the last one " oder " and those between a comma: three parts
  // give "a, b oder c", two give "a oder b", one stands alone and none gives an empty text.
  for (std::size_t i = 0; i < teile.size(); ++i)
    text += (i == 0 ? "" : i + 1 == teile.size() ? " oder " : ", ") + teile[i];
  return text;
}
} // namespace

const char * CBodenAnforderung::getUntergrundName(unsigned int untergrund)
{
  // The range test comes before the table access, so a kind outside the table gets a substitute
  // name instead of a read past its end.
  return untergrund < KBodenArten::mcUA_Anzahl ? CLandWorte::getWorte().untergrund[untergrund] : "unbekannter Boden";
}

const char * CBodenAnforderung::getWerkzeug(unsigned int untergrund)
{
  // Sea, fine sand and rock are the map's own: no builder lays them outside the map editor.
  return untergrund < KBodenArten::mcUA_Anzahl ? CLandWorte::getWorte().werkzeug[untergrund] : nullptr;
}

std::string CBodenAnforderung::beschreibe(const std::string & grund, const CBauFlaeche & flaeche, const CGebaeudeTyp & typ)
{
  const std::string & name = typ.getName();
  // In these literals a hex escape swallows every hex digit that follows it, so the next character
  // must not be 0-9 or a-f, as with the L in "\x84Land".
  if (grund == "Nicht eben genug")
    return "Der Boden ist nicht eben genug: " + name +
           " braucht ebenes Land auf jedem Feld. Ebnen Sie es mit \x84Land heben\x93 oder \x84Land senken\x93 des "
           "Bauarbeiters";
  // The first field that refuses, as the placement rule walks them.
  CBauFlaechenIterator feld = flaeche.getIterator();
  // The break leaves the iterator standing on the refusing field, and the texts below read its
  // height and ground from there.
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    if (!typ.istBaubarAufUntergrund(feld.getUntergrund()) || !typ.istBaubarAufHoehenStufe(feld.getHoeheLinks()))
      break;
  if (feld.istFertig())
    return {};
  if (grund == "Falsche Hoehenstufe")
  {
    const int hoehe = feld.getHoeheLinks();
    // One step higher decides the advice: on a field at step 0, a type that accepts step 1 is told
    // to raise the land, and a type that refuses step 1 as well is described as a building for the
    // water.
    if (typ.istBaubarAufHoehenStufe(hoehe + 1))
      return "Auf dieser H\xF6he nicht baubar: " + name +
             " steht nicht auf Meeresh\xF6he. Heben Sie das Land mit \x84Land heben\x93 des Bauarbeiters";
    return "Auf dieser H\xF6he nicht baubar: " + name + " steht nur im Wasser auf Meeresh\xF6he";
  }
  if (grund != "Falscher Untergrund")
    return {};
  const unsigned int hier = feld.getUntergrund();
  std::vector<std::string> gebraucht, werkzeuge;
  // A ground the type accepts but no tool lays enters only `gebraucht`, so `werkzeuge` can be
  // shorter or empty.
  for (unsigned int art = 0; art < KBodenArten::mcUA_Anzahl; ++art)
    if (typ.istBaubarAufUntergrund(art))
    {
      gebraucht.emplace_back(getUntergrundName(art));
      if (const char * werkzeug = getWerkzeug(art))
        werkzeuge.push_back(std::string("\x84") + werkzeug + "\x93");
    }
  std::string text = "Auf diesem Untergrund nicht baubar: Hier ist " + std::string(getUntergrundName(hier)) + ", " +
                     name + " braucht " + (gebraucht.empty() ? std::string("anderen Boden") : aufzaehlen(gebraucht));
  // The ground tools change earth, beach and grass only.
  const bool aenderbar = hier == KBodenArten::mcUA_Erde || hier == KBodenArten::mcUA_Strand || hier == KBodenArten::mcUA_Gras;
  // Both conditions are needed: on rock the tools do not help even if the type wants grass, and on
  // earth they do not help if no accepted ground has a tool.
  if (aenderbar && !werkzeuge.empty())
    return text + ". Der Bauarbeiter legt ihn mit " + aufzaehlen(werkzeuge) + " an";
  std::string hierName = getUntergrundName(hier);
  // The name now opens a sentence. The cast to unsigned char is required because toupper is
  // undefined for negative values, which Windows-1252 umlauts can be.
  hierName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(hierName[0])));
  return text + ". " + hierName + " l\xE4sst sich nicht \xE4ndern: W\xE4hlen Sie einen Platz auf " +
         (gebraucht.empty() ? std::string("anderem Boden") : aufzaehlen(gebraucht));
}
