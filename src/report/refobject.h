#pragma once

#include <cstdint>
#include <utility>

// Base of everything the report engine shares between holders. A new object
// has no holder; it is deleted when the last holder lets go of it.
class CRefObject {
public:
    CRefObject() = default;
    CRefObject(const CRefObject&) = delete;
    CRefObject& operator=(const CRefObject&) = delete;
    virtual ~CRefObject() = default;

    void AddRef() { ++m_nRefs; }
    void Release()
    {
        if (m_nRefs > 0)
            --m_nRefs;
    }
    bool IsUnreferenced() const { return m_nRefs == 0; }
    std::uint32_t RefCount() const { return m_nRefs; }

    virtual bool ComesAfter(const CRefObject&) const { return true; }

private:
    std::uint32_t m_nRefs = 0;
};

// Holds one reference to a CRefObject, so that no code balances AddRef and
// Release by hand. Taking a raw pointer adds a reference: RefPtr<T>(new T)
// becomes the first holder.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_p(object) { Acquire(); }
    RefPtr(const RefPtr& other) : m_p(other.m_p) { Acquire(); }
    RefPtr(RefPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : m_p(other.get()) { Acquire(); }
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    void reset()
    {
        CRefObject* p = std::exchange(m_p, nullptr);
        if (!p)
            return;
        p->Release();
        if (p->IsUnreferenced())
            delete p;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    void Acquire()
    {
        if (m_p)
            m_p->AddRef();
    }
    T* m_p = nullptr;
};

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// A character position in a text element's text.
class CTextMark : public CRefObject {
public:
    explicit CTextMark(std::int32_t position) : position(position) {}
    const std::int32_t position;
};
