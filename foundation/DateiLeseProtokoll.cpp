#include "foundation/DateiLeseProtokoll.h"

#include "foundation/DauerhaftSchreiben.h"
#include "foundation/LeseRegel.h"

#include <locale>
#include <utility>

std::string schreibeDateiLeseProtokoll(const std::string & datei)
{
  const std::set<std::string> vorbei = nimmVorbeiGeleseneDateien();
  const SDateiLeseProtokoll protokoll = beendeDateiLeseProtokoll();
  std::string text;
  for (const std::string & pfad : protokoll.mGeoeffnet)
    text += (protokoll.mNachRegel.count(pfad) > 0 && vorbei.count(pfad) == 0 ? "Regel " : "vorbei ") + pfad + "\n";
  // Checked like a save's target: a FIFO or a device under the name is refused at once instead of
  // waiting for a reader that never comes.
  std::string fehler;
  if (!istErsetzbaresZiel(datei, &fehler) || !schreibeDateiDauerhaft(datei, text, &fehler))
    return fehler;
  return {};
}

CDateiTextStrom::CDateiTextStrom(std::string text, const std::string & pfad, const SLeseGrenzen & grenzen)
  : std::istream(nullptr), mText(std::move(text), std::ios::in)
{
  mPuffer.beginne(&mText, pfad, grenzen);
  mPuffer.setPfad(pfad);
  rdbuf(&mPuffer);
  imbue(std::locale::classic());
  merkeGeoeffneteDatei(pfad);
  beginneDateiOeffnung(&mPuffer, pfad);
}

CDateiTextStrom::~CDateiTextStrom()
{
  if (laeuftDateiLeseProtokoll())
    beendeDateiOeffnung(&mPuffer, static_cast<std::streamoff>(mText.pubseekoff(0, std::ios::cur, std::ios::in)) > 0);
}
