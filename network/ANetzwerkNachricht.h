#pragma once

#include "network/ANetzwerkLogger.h"
#include "network/INetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

#include <cstdint>
#include <map>

class CDPBuffer;

// Base of every message class. Each class registers one prototype under its message id while
// the library loads; the handler clones the prototype of the id it is called with.
class ZELTRUP_API ANetzwerkNachricht : public INetzwerkNachricht, public ANetzwerkLogger
{
public:
  // Message id to prototype (not owned). An id keeps its first prototype.
  class ZELTRUP_API CRegistrierung
  {
  public:
    void registriere(std::uint32_t id, const INetzwerkNachricht * prototyp) { mPrototypen.emplace(id, prototyp); }
    const INetzwerkNachricht * finde(std::uint32_t id) const;
    std::size_t groesse() const { return mPrototypen.size(); }

  private:
    std::map<std::uint32_t, const INetzwerkNachricht *> mPrototypen;
  };

  ANetzwerkNachricht() = default;
  // The prototype constructor: enters (id, this) unless the id is taken.
  explicit ANetzwerkNachricht(std::uint32_t id);
  ANetzwerkNachricht(const ANetzwerkNachricht &) = delete;
  ANetzwerkNachricht & operator=(const ANetzwerkNachricht &) = delete;
  ~ANetzwerkNachricht() override = default;

  const DPN_BUFFER_DESC & getBufferDesc() const override { return mBufferDesc; }
  std::uint32_t getEmpfaenger() const override { return mEmpfaenger; }
  void setBufferDesc(std::uint32_t groesse, unsigned char * daten);
  void setEmpfaenger(std::uint32_t dpnid) { mEmpfaenger = dpnid; }

  // False when serialisiereVon refused what the peer sent: such a message is logged and dropped
  // instead of queued.
  bool istGueltig() const { return mbGueltig; }

  // The message object for one handler call, or null for an id without a class or a message that
  // was refused; the caller owns it.
  static INetzwerkNachricht * newNachricht(void * kontext, std::uint32_t id, void * nachricht);
  static std::int32_t getPeerInfo(std::uint32_t dpnid, DPN_PLAYER_INFO * info, DWORD * groesse);
  static const std::uint32_t & getLocalPlayerDPNID();

  static CRegistrierung & getRegistrierung();

protected:
  void setUngueltig() { mbGueltig = false; }

private:
  DPN_BUFFER_DESC mBufferDesc;
  std::uint32_t mEmpfaenger = 0;
  bool mbGueltig = true;
};
