/*
 * Owns an offscreen framebuffer with a colour and a depth renderbuffer, and copies its picture
 * into memory. Scope saves the framebuffer, viewport and scissor test, redirects drawing, and puts
 * them back when it ends. The constructor and ReadPixels use scopes as well, so they can run
 * inside a caller's scope, provided that scopes end in reverse order.
 */
#include "Engine/render/RenderTarget.h"

#include "Engine/render/Gl.h"

namespace Engine {

RenderTarget::Scope::Scope(const RenderTarget& target) : m_clipped(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_framebuffer);
    glGetIntegerv(GL_VIEWPORT, m_viewport.data());
    glBindFramebuffer(GL_FRAMEBUFFER, target.m_framebuffer);
    glViewport(0, 0, target.m_size.x, target.m_size.y);
    glDisable(GL_SCISSOR_TEST);
}

RenderTarget::Scope::~Scope() {
    // Binds for reading as well as drawing, so both end up at what was bound for drawing before.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    if (m_clipped) glEnable(GL_SCISSOR_TEST);
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : m_size(size), m_samples(samples) {
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_buffers.data());
    // The attachments below go to whichever framebuffer is bound, so the new one has to be bound
    // by now.
    const Scope scope(*this);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 gives ordinary storage with a single sample.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_buffers.data());
}

Image RenderTarget::ReadPixels() const {
    // glReadPixels cannot read a multisampled framebuffer, so the samples are first resolved into
    // a plain target. That one has 0 samples, which ends the recursion after one step.
    if (m_samples > 0) {
        const RenderTarget resolved(m_size);
        const Scope scope(resolved);
        // The scope bound the plain target for both uses; reading has to point back here for the
        // blit.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return resolved.ReadPixels();
    }
    const Scope scope(*this);
    const std::ptrdiff_t stride = m_size.x * 4;
    Image image{m_size, std::vector<std::uint8_t>(stride * m_size.y)};
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - stride; top < bottom; bottom -= stride) {
        // The rows close in from both ends: of 5, rows 0 and 4 swap, then 1 and 3, and the middle
        // one stays.
        std::swap_ranges(top, top + stride, bottom);
        top += stride;
    }
    return image;
}

}  // namespace Engine
