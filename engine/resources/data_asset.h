// data_asset.h: the base of authored data assets (configurations, levels, templates).
//
// A data asset is an engine Object: the world owns it once Resources loads it (World::AdoptAsset),
// Destroy works on it, and a Ref to a destroyed asset reads absent. Its name is the file's.
#pragma once

#include "engine/object.h"
#include "engine/serialization/serial_context.h"

namespace Engine {

class DataAsset : public Object {
    ENG_OBJECT(DataAsset, Object)
public:
    /// Fills the asset from its file. The default reads the registered fields; assets with a format
    /// of their own (templates) override it. Problems are reported through `context`.
    virtual void ReadData(const Json& data, ReadContext& context);
};

} // namespace Engine
