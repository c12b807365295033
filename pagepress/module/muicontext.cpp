/*
 * One atomic pointer holds the context. The release store and the acquire load make fields written
 * before publishing visible to any thread that loads it.
 */
#include "pagepress/module/muicontext.h"

#include <atomic>

namespace {

std::atomic<MuiContext*> s_context{nullptr};

} // namespace

void SetMuiContext(MuiContext* context)
{
    s_context.store(context, std::memory_order_release);
}

MuiContext* GetMuiContext()
{
    return s_context.load(std::memory_order_acquire);
}

const MuiContext& muiContext()
{
    static const MuiContext none;
    const MuiContext* published = GetMuiContext();
    return published ? *published : none;
}
