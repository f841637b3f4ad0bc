/*
 * Holds what a kind of dialog needs in order to appear: a template and a parent layer.
 * `Instantiate` makes a new object and passes it to `Present`, which callers also use alone to
 * bring back a hidden dialog.
 */
#include "frame/dialogs/DialogSource.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <stdexcept>

namespace QZFrame
{

DialogSource::DialogSource(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab, std::string_view builtIn)
    : _parent(parent),
      _prefab(prefab ? std::move(prefab) : Engine::Use<Engine::Content>().Load<Engine::Template>(builtIn))
{
}

Engine::Object& DialogSource::Instantiate() const
{
    if (!_parent || !_prefab)
        throw std::logic_error("A dialog cannot show without its layer and its template");
    Engine::Object& object = _prefab->Instantiate(_parent.Get());
    Present(object);
    return object;
}

void DialogSource::Present(Engine::Object& object) const
{
    // A reused dialog may have been made under another layer, so the parent is set each time,
    // before the order and the stretch that depend on it.
    object.SetParent(_parent.Get());
    object.MoveToFront();
    object.Stretch();
    object.SetActive(true);
}

} // namespace QZFrame
