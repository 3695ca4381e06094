/*
 * Listens to the log as its receiver: the first error after beginne becomes the refusal's reason,
 * and warnings and errors reach standard error.
 */
#include "tools/spiellaeufer/CAblehnungsZaehler.h"

#include "foundation/CLog.h"
#include "foundation/Textumwandlung.h"

#include <cstdio>

CAblehnungsZaehler::CAblehnungsZaehler()
{
  CLog::setEmpfaenger([this](CLog::EStufe stufe, const std::string & text) {
    if (stufe == CLog::EStufe::Fehler && mLauscht && mGrund.empty())
      mGrund = text;
    if (stufe == CLog::EStufe::Info)
    {
      if (text.find(" im Wasser und geht zum Buero") != std::string::npos)
        ++mVomWasserZurueck;
      return;
    }
    std::fprintf(stderr, "[%s] %s\n", stufe == CLog::EStufe::Fehler ? "Fehler" : "Warnung",
                 cp1252NachUtf8(text).c_str());
  });
}

// The receiver captures this, so it must go before the object does.
CAblehnungsZaehler::~CAblehnungsZaehler() { CLog::setEmpfaenger(nullptr); }
