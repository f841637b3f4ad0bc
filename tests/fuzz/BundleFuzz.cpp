// Bundles from the server: the zip archive itself, then each file in it as the content loader would make it, and the
// manifest that says which bundle holds what.

#include "assets/loader/Manifest.h"
#include "engine/bundle/BundleLoad.h"
#include "engine/content/Template.h"
#include "engine/scene/Object.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFrame.h"

#include <fstream>
#include <unistd.h>

using Fuzzing::Attempt;
using Fuzzing::FuzzBytes;
namespace fs = std::filesystem;

namespace
{

/// An archive of well-formed zip whose files are the fuzzer's: this reaches the readers of each kind of file.
std::string Packed(FuzzBytes& input)
{
    static const char* const names[] = {"a.xml", "Prefabs/b.vexa", "c.json", "d.png",    "e.wav",
                                        "f.txt", "g.bin",          "a.png",  "../h.xml", "dir/"};
    std::map<std::string, std::string> files;
    for (size_t count = 1 + input.Below(4); count > 0 && !input.Empty(); --count)
    {
        const std::string name = names[input.Below(std::size(names))];
        files[name] = count == 1 ? input.Rest() : input.Text(512);
    }
    try
    {
        return Engine::Bundle::Pack(files);
    }
    catch (const std::runtime_error&) // no files, or a name that an archive cannot hold
    {
        return {};
    }
}

void Use(const std::shared_ptr<Engine::Bundle>& bundle)
{
    if (!bundle)
        return;
    for (const std::string& file : bundle->Files())
    {
        Attempt([&] {
            Engine::BundleAssetLoad load(bundle, file);
            for (int slice = 0; slice < 1000 && !load.Advance(); ++slice)
            {
            }
            if (const auto asset = std::dynamic_pointer_cast<Engine::Template>(load.Finish()))
                asset->Instantiate(&Fuzzing::FuzzFrame::Canvas()).Destroy();
        });
        Attempt([&] { bundle->Load(file); });
    }
    bundle->ReleaseUnused();
}

/// From a stretch of a file, as from the virtual disk; the stretch is mostly the archive's own.
void FromFile(const std::string& bytes, std::optional<int64_t> offset, std::optional<int64_t> length)
{
    static const fs::path file = fs::temp_directory_path() / ("qz-fuzz-bundle-" + std::to_string(getpid()));
    std::ofstream(file, std::ios::binary) << "prefix" << bytes;
    Engine::BundleLoad load({file, offset.value_or(6), length.value_or(static_cast<int64_t>(bytes.size()))});
    for (int slice = 0; slice < 1000 && !load.Advance(); ++slice)
    {
    }
    Use(load.Finish());
    fs::remove(file);
}

void Manifest(std::string_view text)
{
    using QZFrame::AssetBundlesTool::Manifest;
    Manifest::BundleNameOf(text);
    Manifest manifest;
    try
    {
        manifest = Manifest::Parse(text);
    }
    catch (const std::exception&)
    {
        return;
    }
    const std::string json = manifest.ToJson();
    QZ_FUZZ_REQUIRE(Manifest::Parse(json).ToJson() == json);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::FuzzFrame& frame = Fuzzing::Lasting<Fuzzing::FuzzFrame>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Manifest(text);

    FuzzBytes input(data, size);
    const uint8_t mode = input.Byte();
    std::optional<int64_t> offset, length;
    if (mode & 4)
        offset = input.Interesting<int32_t>();
    if (mode & 8)
        length = input.Interesting<int32_t>();
    const std::string bytes = mode & 1 ? Packed(input) : input.Rest();
    if (mode & 2)
        FromFile(bytes, offset, length);
    else
        Use(Engine::Bundle::FromBytes("fuzz", bytes));
    frame.Step();
    frame.TakeErrors();
    return 0;
}
