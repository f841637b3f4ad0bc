/*
 * Turns each task's parameter into one request: raw bytes become a body, fields become escaped
 * key=value pairs, and a picture task sends only its URL. The picture task decodes the reply
 * before the base delivery runs, and an empty or undecodable reply returns early.
 */
#include "net/http/HttpTasks.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "net/TaskUtility.h"

namespace QZFrame::Http
{

void HttpTaskByte::Start()
{
    Send({.url = Url, .body = Param});
}

void HttpTaskForm::Start()
{
    std::string fields;
    for (const auto& [key, value] : Param)
        fields += TaskUtility::EscapeString(key) + '=' + TaskUtility::EscapeString(value) + '&';
    if (Type == HttpType::Get)
        return Send({.url = Url + '?' + fields});

    // An empty string has nothing to pop, so an empty form posts an empty body; otherwise
    // "a=1&b=2&" becomes "a=1&b=2".
    if (!fields.empty())
        fields.pop_back();
    Send({.url = Url, .body = fields, .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}});
}

void HttpTaskTexture::Start()
{
    Send({.url = Url});
}

std::string HttpTaskTexture::Deliver()
{
    const std::string& body = GetWebRequest()->Body();
    if (body.empty())
        return {};
    auto sprite = Engine::Sprite::FromDownload(body);
    if (!sprite)
        return "The reply is not a picture that can be shown";
    if (Param)
        Param->SetSprite(std::move(sprite));
    return HttpTaskBase::Deliver();
}

} // namespace QZFrame::Http
