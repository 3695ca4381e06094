#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// Another participant became host; the stored host DPNID stays as it is. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtMigrate : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtMigrate() = default;
  explicit CNetzwerkNachrichtMigrate(std::uint32_t id) : ANetzwerkNachricht(id) {}

  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_HOST_MIGRATE *>(nachricht); }
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtMigrate(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_HOST_MIGRATE; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_HOST_MIGRATE & getNachricht() const { return mNachricht; }

  static const CNetzwerkNachrichtMigrate mRegistriereDies;

private:
  DPNMSG_HOST_MIGRATE mNachricht;
};
