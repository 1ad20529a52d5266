#pragma once

#include <boost/pool/pool.hpp>
#include <boost/pool/pool_alloc.hpp>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace varnellibrary {

/// Last base of a class `T` whose objects come and go many times a second. Taking and returning a
/// chunk cost constant time, and no heap allocation once the pool has grown. An object of `T` may
/// also be made with a plain allocation. Main thread only.
template <class T>
class ObjectOnPool {
 public:
  /// Null when no memory can be had.
  template <class... Args>
  static T* Create(Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    std::unique_ptr<void, ReturnChunk> chunk(Pool().malloc());
    if (!chunk) return nullptr;
    T* object = new (chunk.get()) T(std::forward<Args>(args)...);
    chunk.release();
    return object;
  }

  /// Never null: out of memory it throws like any other allocation.
  template <class... Args>
  static std::shared_ptr<T> CreateShared(Args&&... args) {
    T* object = Create(std::forward<Args>(args)...);
    if (!object) throw std::bad_alloc();
    return std::shared_ptr<T>(object, &Destroy, ControlBlockAllocator());
  }

  /// For objects from `Create` only.
  static void Destroy(T* object) {
    object->~T();
    Pool().free(object);
  }

  /// Not `boost::object_pool`, which keeps its free list sorted and so frees in linear time.
  static boost::pool<>& Pool() {
    // Never destroyed: a static may still own a pooled object at exit.
    static auto& pool = *new boost::pool<>(sizeof(T), kFirstBlockChunks);
    return pool;
  }

 protected:
  /// Once objects are dying the population is near its peak, so blocks need not keep doubling.
  virtual ~ObjectOnPool() { Pool().set_next_size(kSteadyBlockChunks); }

 private:
  static constexpr std::size_t kFirstBlockChunks = 32;
  static constexpr std::size_t kSteadyBlockChunks = 100;

  using ControlBlockAllocator =
      boost::fast_pool_allocator<std::byte, boost::default_user_allocator_new_delete,
                                 boost::details::pool::null_mutex>;

  struct ReturnChunk {
    void operator()(void* chunk) const { Pool().free(chunk); }
  };
};

}  // namespace varnellibrary
