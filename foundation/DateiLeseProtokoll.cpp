#include "foundation/DateiLeseProtokoll.h"

#include "foundation/LeseRegel.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <locale>
#include <utility>

std::string schreibeDateiLeseProtokoll(const std::string & datei)
{
  const std::set<std::string> vorbei = nimmVorbeiGeleseneDateien();
  const SDateiLeseProtokoll protokoll = beendeDateiLeseProtokoll();
  std::ofstream aus(datei, std::ios::out | std::ios::trunc);
  if (!aus)
    return datei + " laesst sich nicht schreiben: " + std::strerror(errno);
  for (const std::string & pfad : protokoll.mGeoeffnet)
    aus << (protokoll.mNachRegel.count(pfad) > 0 && vorbei.count(pfad) == 0 ? "Regel " : "vorbei ") << pfad << "\n";
  aus.flush();
  if (!aus)
    return datei + " liess sich nicht ganz schreiben";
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
