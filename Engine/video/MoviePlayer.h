#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/core/Routine.h"
#include "Engine/render/Image.h"
#include "Engine/render/View.h"

namespace Engine {

class MovieDecoder;

/// Shows a movie over everything else, as large as fits with its shape kept. It destroys itself when the movie ends or
/// a touch cuts it short, so one waits for it with `while (movie) co_await NextFrame();`.
class MoviePlayer final : public View {
public:
    /// Plays a file of the folder "Movie", such as "Logo.mp4". Null when there is nothing to wait for: the file is
    /// missing or broken, which is logged, or this program shows no movies.
    static Ref<MoviePlayer> Play(std::string_view fileName, Color background);

    MoviePlayer(std::string fileName, Color background);
    ~MoviePlayer() override;

    void Draw() override;

private:
    struct Canvas;

    Routine Run(std::string file);
    void Open(const std::string& file);
    /// Decodes up to the picture of that moment; false when the movie is over by then.
    bool CatchUp(double seconds);

    std::string m_fileName;
    Color m_background;
    std::unique_ptr<MovieDecoder> m_decoder;
    Image m_picture;
    bool m_pictureIsNew = false;
    std::unique_ptr<Canvas> m_canvas;
};

}  // namespace Engine
